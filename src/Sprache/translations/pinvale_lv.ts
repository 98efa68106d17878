<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Atrašanās vieta</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>precizitāte</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>gaida GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>pieprasa atrašanās vietu</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>atrašanās vieta atrasta</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adrese netika atrasta.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Pārbaudiet interneta savienojumu</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>ieteikt</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>valoda</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>novērtēt</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>atpakaļ</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nē</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>vairāk lietotņu</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Nav GPS atbalsta</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Mana atrašanās vieta</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>saglabātās atrašanās vietas</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>vietas</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>meklēt</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Meklējiet valsti, pilsētu, ielu vai apskates vietu.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Vai vēlaties mani novērtēt?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>vēlāk</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nekad</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Dzēst vienumu?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>dzēst?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>dizains</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nosaukums</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Kura vieta?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>apmaiņa</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Esmu ceļā</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Es nedaudz kavēšos</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Man vajag palīdzību</translation>
    </message>
</context>
</TS>
