<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Pomarelle help</source>
        <translation>Guida di Pomarelle</translation>
    </message>
    <message>
        <source>For parents</source>
        <translation>Per i genitori</translation>
    </message>
    <message>
        <source>Made with love for little artists</source>
        <translation>Fatto con amore per i piccoli artisti</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Save data - *.vmq</source>
        <translation>Salva i dati - *.vmq</translation>
    </message>
    <message>
        <source>Save as picter - *.bmp</source>
        <translation>Salva come immagine - *.bmp</translation>
    </message>
    <message>
        <source>Save a fruit - *.bmp</source>
        <translation>Salva un frutto - *.bmp</translation>
    </message>
    <message>
        <source>Save as picter - *.png</source>
        <translation>Salva come immagine - *.png</translation>
    </message>
    <message>
        <source>Save a fruit - *.png</source>
        <translation>Salva un frutto - *.png</translation>
    </message>
    <message>
        <source>data - *.vmq</source>
        <translation>Dati - *.vmq</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Lemon</source>
        <translation>Limone</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Ciliegia</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Mela</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Zucca</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancia</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Anguria</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>Pera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Bow tie</source>
        <translation>Farfallino</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Orecchio</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Occhio</translation>
    </message>
    <message>
        <source>Eyebrow</source>
        <translation>Sopracciglio</translation>
    </message>
    <message>
        <source>Hat</source>
        <translation>Cappello</translation>
    </message>
    <message>
        <source>Mustache</source>
        <translation>Baffi</translation>
    </message>
    <message>
        <source>a pocket with the handkerchief</source>
        <translation>Un taschino con il fazzoletto</translation>
    </message>
    <message>
        <source>Walking stick</source>
        <translation>Bastone</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Naso</translation>
    </message>
    <message>
        <source>Mouth</source>
        <translation>Bocca</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can&apos;t create the file</source>
        <translation>Impossibile creare il file</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can&apos;t write to file</source>
        <translation>Impossibile scrivere nel file</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Errore durante il caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Can&apos;t open the file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Can&apos;t read the file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>Show &amp;hints</source>
        <translation>&amp;Mostra suggerimenti</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Adesivo</translation>
    </message>
</context>
</TS>
