<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Pomarelle help</source>
        <translation>Ajuda do Pomarelle</translation>
    </message>
    <message>
        <source>For parents</source>
        <translation>Para os pais</translation>
    </message>
    <message>
        <source>Made with love for little artists</source>
        <translation>Com carinho, para pequenos artistas</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Save data - *.vmq</source>
        <translation>Salvar os dados - *.vmq</translation>
    </message>
    <message>
        <source>Save as picter - *.bmp</source>
        <translation>Salvar como imagem - *.bmp</translation>
    </message>
    <message>
        <source>Save a fruit - *.bmp</source>
        <translation>Salvar uma fruta - *.bmp</translation>
    </message>
    <message>
        <source>Save as picter - *.png</source>
        <translation>Salvar como imagem - *.png</translation>
    </message>
    <message>
        <source>Save a fruit - *.png</source>
        <translation>Salvar uma fruta - *.png</translation>
    </message>
    <message>
        <source>data - *.vmq</source>
        <translation>Dados - *.vmq</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Lemon</source>
        <translation>Limão</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cereja</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Maçã</translation>
    </message>
    <message>
        <source>Pumpkin</source>
        <translation>Abóbora</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pêssego</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Abacaxi</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Melancia</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>Pera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Bow tie</source>
        <translation>Gravata-borboleta</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Orelha</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Olho</translation>
    </message>
    <message>
        <source>Eyebrow</source>
        <translation>Sobrancelha</translation>
    </message>
    <message>
        <source>Hat</source>
        <translation>Chapéu</translation>
    </message>
    <message>
        <source>Mustache</source>
        <translation>Bigode</translation>
    </message>
    <message>
        <source>a pocket with the handkerchief</source>
        <translation>Um bolso com um lenço</translation>
    </message>
    <message>
        <source>Walking stick</source>
        <translation>Bengala</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Relógio</translation>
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
        <translation>Não foi possível criar o arquivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can&apos;t write to file</source>
        <translation>Não foi possível gravar no arquivo</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Erro ao carregar a imagem</translation>
    </message>
    <message>
        <source>Can&apos;t open the file</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Can&apos;t read the file</source>
        <translation>Não foi possível ler o arquivo</translation>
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
        <translation>Mostrar &amp;dicas</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Adesivo</translation>
    </message>
</context>
</TS>
