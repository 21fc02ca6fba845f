<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Pomarelle help</source>
        <translation>Ayuda de Pomarelle</translation>
    </message>
    <message>
        <source>For parents</source>
        <translation>Para los padres</translation>
    </message>
    <message>
        <source>Made with love for little artists</source>
        <translation>Con cariño, para pequeños artistas</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Save data - *.vmq</source>
        <translation>Guardar los datos - *.vmq</translation>
    </message>
    <message>
        <source>Save as picter - *.bmp</source>
        <translation>Guardar como imagen - *.bmp</translation>
    </message>
    <message>
        <source>Save a fruit - *.bmp</source>
        <translation>Guardar una fruta - *.bmp</translation>
    </message>
    <message>
        <source>Save as picter - *.png</source>
        <translation>Guardar como imagen - *.png</translation>
    </message>
    <message>
        <source>Save a fruit - *.png</source>
        <translation>Guardar una fruta - *.png</translation>
    </message>
    <message>
        <source>data - *.vmq</source>
        <translation>Datos - *.vmq</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Lemon</source>
        <translation>Limón</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cereza</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Manzana</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Calabaza</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Melocotón</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Piña</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Sandía</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>Pera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Bow tie</source>
        <translation>Pajarita</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Oreja</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Ojo</translation>
    </message>
    <message>
        <source>Eyebrow</source>
        <translation>Ceja</translation>
    </message>
    <message>
        <source>Hat</source>
        <translation>Sombrero</translation>
    </message>
    <message>
        <source>Mustache</source>
        <translation>Bigote</translation>
    </message>
    <message>
        <source>a pocket with the handkerchief</source>
        <translation>Un bolsillo con un pañuelo</translation>
    </message>
    <message>
        <source>Walking stick</source>
        <translation>Bastón</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Nose</source>
        <translation>Nariz</translation>
    </message>
    <message>
        <source>Mouth</source>
        <translation>Boca</translation>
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
        <translation>No se puede crear el archivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t write to file</source>
        <translation>No se puede escribir en el archivo</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Error al cargar la imagen</translation>
    </message>
    <message>
        <source>Can&apos;t open the file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t read the file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>Show &amp;hints</source>
        <translation>&amp;Mostrar sugerencias</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Pegatina</translation>
    </message>
</context>
</TS>
