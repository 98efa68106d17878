<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>natančnost</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>čakanje na GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>pridobivanje položaja</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>položaj najden</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>naslova ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Preverite internetno povezavo</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>priporoči</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>jezik</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>oceni</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>nazaj</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>več aplikacij</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Ni podpore za GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Moj položaj</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>shranjeni položaji</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>kraji</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>išči</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Poiščite državo, mesto, ulico ali zanimivo točko.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Bi me ocenili?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>pozneje</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nikoli</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Izbrišem element?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>izbrišem?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>videz</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>ime</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Kateri kraj?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>izmenjava</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Na poti sem</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Malo zamujam</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Potrebujem pomoč</translation>
    </message>
</context>
</TS>
