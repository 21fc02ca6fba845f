<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Pomarelle help</source>
        <translation>Aide de Pomarelle</translation>
    </message>
    <message>
        <source>For parents</source>
        <translation>Pour les parents</translation>
    </message>
    <message>
        <source>Made with love for little artists</source>
        <translation>Avec amour, pour les petits artistes</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Save data - *.vmq</source>
        <translation>Enregistrer les données - *.vmq</translation>
    </message>
    <message>
        <source>Save as picter - *.bmp</source>
        <translation>Enregistrer comme image - *.bmp</translation>
    </message>
    <message>
        <source>Save a fruit - *.bmp</source>
        <translation>Enregistrer un fruit - *.bmp</translation>
    </message>
    <message>
        <source>Save as picter - *.png</source>
        <translation>Enregistrer comme image - *.png</translation>
    </message>
    <message>
        <source>Save a fruit - *.png</source>
        <translation>Enregistrer un fruit - *.png</translation>
    </message>
    <message>
        <source>data - *.vmq</source>
        <translation>Données - *.vmq</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Lemon</source>
        <translation>Citron</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cerise</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Pomme</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Citrouille</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Pastèque</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>Poire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Bow tie</source>
        <translation>Nœud papillon</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Oreille</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Œil</translation>
    </message>
    <message>
        <source>Eyebrow</source>
        <translation>Sourcil</translation>
    </message>
    <message>
        <source>Hat</source>
        <translation>Chapeau</translation>
    </message>
    <message>
        <source>Mustache</source>
        <translation>Moustache</translation>
    </message>
    <message>
        <source>a pocket with the handkerchief</source>
        <translation>Une poche avec un mouchoir</translation>
    </message>
    <message>
        <source>Walking stick</source>
        <translation>Canne</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Montre</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Nez</translation>
    </message>
    <message>
        <source>Mouth</source>
        <translation>Bouche</translation>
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
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t write to file</source>
        <translation>Impossible d&apos;écrire dans le fichier</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Erreur lors du chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Can&apos;t open the file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>Show &amp;hints</source>
        <translation>Afficher les &amp;infobulles</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocollant</translation>
    </message>
</context>
</TS>
