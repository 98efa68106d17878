<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>přesnost</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>čekání na GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>zjišťování polohy</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>poloha nalezena</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adresa nebyla nalezena.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Zkontrolujte připojení k internetu</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>doporučit</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>ohodnotit</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>zpět</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>další aplikace</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Chybí podpora GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Moje poloha</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>uložené polohy</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>místa</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>hledat</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Najděte zemi, město, ulici nebo zajímavé místo.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Ohodnotíte mě?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>později</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nikdy</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Smazat položku?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>smazat?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>vzhled</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>název</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Jaké místo?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>výměna</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Jsem na cestě</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Trochu se zpozdím</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Potřebuji pomoc</translation>
    </message>
</context>
</TS>
