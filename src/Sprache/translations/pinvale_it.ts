<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>precisione</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>metri</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>in attesa del GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>richiesta della posizione</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>posizione trovata</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>nessun indirizzo trovato.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Controlla la connessione a Internet</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>consiglia</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>lingua</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>valuta</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>indietro</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>altre app</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS non supportato</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>La mia posizione</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>posizioni salvate</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>luoghi</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>cerca</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Cerca un paese, una città, una via o un punto di interesse.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Vuoi valutarmi?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>più tardi</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Eliminare l'elemento?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>eliminare?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>aspetto</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nome</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Quale luogo?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>scambio</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Sto arrivando</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Farò un po' tardi</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Ho bisogno di aiuto</translation>
    </message>
</context>
</TS>
