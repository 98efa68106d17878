<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>précision</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>mètres</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>en attente du GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>demande de la position</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>position trouvée</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>aucune adresse trouvée.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Vérifiez votre connexion Internet</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>recommander</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>langue</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>noter</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>retour</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>plus d'applis</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS non pris en charge</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Ma position</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>positions enregistrées</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>lieux</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Trouvez un pays, une ville, une rue ou un point d'intérêt.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Voulez-vous me noter ?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>plus tard</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Supprimer l'élément ?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>supprimer ?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>apparence</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Quel lieu ?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>échange</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Je suis en route</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>J'aurai un peu de retard</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>J'ai besoin d'aide</translation>
    </message>
</context>
</TS>
