<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>ακρίβεια</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>μέτρα</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>αναμονή για GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>λήψη της θέσης</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>η θέση βρέθηκε</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>δεν βρέθηκε διεύθυνση.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Ελέγξτε τη σύνδεσή σας στο διαδίκτυο</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>σύσταση</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>γλώσσα</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>αξιολόγηση</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>πίσω</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>περισσότερες εφαρμογές</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Πινβέιλ Προ</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Δεν υποστηρίζεται GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Η θέση μου</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>αποθηκευμένες θέσεις</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>μέρη</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>αναζήτηση</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Βρείτε μια χώρα, μια πόλη, έναν δρόμο ή ένα σημείο ενδιαφέροντος.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Θα θέλατε να με αξιολογήσετε;</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>αργότερα</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>ποτέ</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Διαγραφή στοιχείου;</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>διαγραφή;</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>εμφάνιση</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>όνομα</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Ποιο μέρος;</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>ανταλλαγή</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Είμαι στον δρόμο</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Θα αργήσω λίγο</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Χρειάζομαι βοήθεια</translation>
    </message>
</context>
</TS>
