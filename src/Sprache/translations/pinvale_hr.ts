<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>točnost</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>čekanje GPS-a</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>dohvaćanje položaja</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>položaj pronađen</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adresa nije pronađena.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Provjerite internetsku vezu</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>preporuči</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>jezik</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>ocijeni</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>natrag</translation>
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
        <translation>više aplikacija</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Nema podrške za GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Moj položaj</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>spremljeni položaji</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>mjesta</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>traži</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Pronađite državu, grad, ulicu ili zanimljivo mjesto.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Želite li me ocijeniti?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>kasnije</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nikad</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Izbrisati stavku?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>izbrisati?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>izgled</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>naziv</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Koje mjesto?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>razmjena</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Na putu sam</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Malo kasnim</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Trebam pomoć</translation>
    </message>
</context>
</TS>
