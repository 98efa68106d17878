<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>tarkkuus</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>metriä</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>odotetaan GPS:ää</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>sijaintia haetaan</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>sijainti löytyi</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>osoitetta ei löytynyt.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Tarkista internetyhteys</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>suosittele</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>kieli</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>arvioi</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>takaisin</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ei</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>lisää sovelluksia</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS-tuki puuttuu</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Sijaintini</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>tallennetut sijainnit</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>paikat</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>hae</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Etsi maa, kaupunki, katu tai kiinnostava kohde.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Haluatko arvioida minut?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>myöhemmin</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>ei koskaan</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Poistetaanko kohde?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>poistetaanko?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>ulkoasu</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nimi</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Mikä paikka?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>tiedonsiirto</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Olen matkalla</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Myöhästyn hieman</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Tarvitsen apua</translation>
    </message>
</context>
</TS>
