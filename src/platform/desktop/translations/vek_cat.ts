<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>FileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
</context>
<context>
    <name>RichTextEdit</name>
    <message>
        <source>Bold</source>
        <translation>Negreta</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subratllat</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Mida de la lletra</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del text</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automàtic</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negre</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Vermell fosc</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verd fosc</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Groc fosc</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Blau fosc</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Fúcsia fosc</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Cian fosc</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris fosc</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clar</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermell</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verd</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Groc</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinea a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinea a la dreta</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifica</translation>
    </message>
    <message>
        <source>Bullet list</source>
        <translation>Llista de pics</translation>
    </message>
</context>
</TS>
