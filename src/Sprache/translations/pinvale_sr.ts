<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn_RS" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Lokacija</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>preciznost</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>čekanje na GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>traženje lokacije</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>lokacija pronađena</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adresa nije pronađena.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Proverite internet vezu</translation>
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
        <translation>oceni</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>nazad</translation>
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
        <translation>još aplikacija</translation>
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
        <translation>Moja lokacija</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>sačuvane lokacije</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>mesta</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>pretraži</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Pronađite državu, grad, ulicu ili zanimljivo mesto.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Da li želite da me ocenite?</translation>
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
        <translation>Koje mesto?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>razmena</translation>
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
        <translation>Treba mi pomoć</translation>
    </message>
</context>
</TS>
