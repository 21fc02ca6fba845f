<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Pomarelle help</source>
        <translation>Pomarelle-hulp</translation>
    </message>
    <message>
        <source>For parents</source>
        <translation>Voor ouders</translation>
    </message>
    <message>
        <source>Made with love for little artists</source>
        <translation>Met liefde, voor kleine kunstenaars</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Save data - *.vmq</source>
        <translation>Gegevens opslaan - *.vmq</translation>
    </message>
    <message>
        <source>Save as picter - *.bmp</source>
        <translation>Opslaan als afbeelding - *.bmp</translation>
    </message>
    <message>
        <source>Save a fruit - *.bmp</source>
        <translation>Een vrucht opslaan - *.bmp</translation>
    </message>
    <message>
        <source>Save as picter - *.png</source>
        <translation>Opslaan als afbeelding - *.png</translation>
    </message>
    <message>
        <source>Save a fruit - *.png</source>
        <translation>Een vrucht opslaan - *.png</translation>
    </message>
    <message>
        <source>data - *.vmq</source>
        <translation>Gegevens - *.vmq</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Lemon</source>
        <translation>Citroen</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Kers</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Pompoen</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Perzik</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomaat</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Sinaasappel</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Watermeloen</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>Peer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Bow tie</source>
        <translation>Strikje</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Oor</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Oog</translation>
    </message>
    <message>
        <source>Eyebrow</source>
        <translation>Wenkbrauw</translation>
    </message>
    <message>
        <source>Hat</source>
        <translation>Hoed</translation>
    </message>
    <message>
        <source>Mustache</source>
        <translation>Snor</translation>
    </message>
    <message>
        <source>a pocket with the handkerchief</source>
        <translation>Een zakje met een zakdoek</translation>
    </message>
    <message>
        <source>Walking stick</source>
        <translation>Wandelstok</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Neus</translation>
    </message>
    <message>
        <source>Mouth</source>
        <translation>Mond</translation>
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
        <translation>Kan het bestand niet aanmaken</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Can&apos;t write to file</source>
        <translation>Kan niet naar het bestand schrijven</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Fout bij het laden van de afbeelding</translation>
    </message>
    <message>
        <source>Can&apos;t open the file</source>
        <translation>Kan het bestand niet openen</translation>
    </message>
    <message>
        <source>Can&apos;t read the file</source>
        <translation>Kan het bestand niet lezen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Geluiden</translation>
    </message>
    <message>
        <source>Show &amp;hints</source>
        <translation>&amp;Tips tonen</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
</context>
</TS>
