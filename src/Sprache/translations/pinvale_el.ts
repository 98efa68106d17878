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
        <translation>άλλες εφαρμογές</translation>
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
<context>
    <name>Own</name>
    <message>
        <source>The file could not be written: %1</source>
        <comment>file_not_written</comment>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου: %1</translation>
    </message>
    <message>
        <source>the photo could not be encoded</source>
        <comment>photo_not_encoded</comment>
        <translation>δεν ήταν δυνατή η κωδικοποίηση της φωτογραφίας</translation>
    </message>
    <message>
        <source>too many photos in one second</source>
        <comment>too_many_photos</comment>
        <translation>πάρα πολλές φωτογραφίες σε ένα δευτερόλεπτο</translation>
    </message>
    <message>
        <source>the storage is full or takes no file this large</source>
        <comment>storage_full</comment>
        <translation>ο χώρος αποθήκευσης είναι γεμάτος ή δεν δέχεται τόσο μεγάλο αρχείο</translation>
    </message>
    <message>
        <source>This position is no longer in the list.</source>
        <comment>position_gone</comment>
        <translation>Αυτή η θέση δεν υπάρχει πια στη λίστα.</translation>
    </message>
    <message>
        <source>No camera found: choose a picture instead</source>
        <comment>no_camera</comment>
        <translation>Δεν βρέθηκε κάμερα: επιλέξτε μια εικόνα</translation>
    </message>
    <message>
        <source>The list is full: at most %1 positions can be stored. Delete some to make room.</source>
        <comment>list_full</comment>
        <translation>Η λίστα είναι γεμάτη: έως %1 θέσεις. Διαγράψτε μερικές.</translation>
    </message>
    <message>
        <source>message refused: %1</source>
        <comment>message_refused</comment>
        <translation>απόρριψη μηνύματος: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <comment>camera_window</comment>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>Take picture</source>
        <comment>take_picture</comment>
        <translation>Λήψη φωτογραφίας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>camera_cancel</comment>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <comment>choose_picture</comment>
        <translation>Επιλέξτε μια εικόνα</translation>
    </message>
    <message>
        <source>connection failed: no network %1</source>
        <comment>wifi_no_network</comment>
        <translation>αποτυχία σύνδεσης: δεν υπάρχει δίκτυο %1</translation>
    </message>
    <message>
        <source>connection failed: no local network</source>
        <comment>wifi_no_local_network</comment>
        <translation>αποτυχία σύνδεσης: δεν υπάρχει τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>connection failed: %1</source>
        <comment>wifi_connection_failed</comment>
        <translation>αποτυχία σύνδεσης: %1</translation>
    </message>
    <message>
        <source>connection ready</source>
        <comment>wifi_connection_ready</comment>
        <translation>η σύνδεση είναι έτοιμη</translation>
    </message>
    <message>
        <source>group failed: no connection</source>
        <comment>wifi_group_no_connection</comment>
        <translation>αποτυχία ομάδας: δεν υπάρχει σύνδεση</translation>
    </message>
    <message>
        <source>group failed: %1</source>
        <comment>wifi_group_failed</comment>
        <translation>αποτυχία ομάδας: %1</translation>
    </message>
    <message>
        <source>group joined</source>
        <comment>wifi_group_joined</comment>
        <translation>μπήκατε στην ομάδα</translation>
    </message>
    <message>
        <source>neighbour left</source>
        <comment>wifi_neighbour_left</comment>
        <translation>ένας γείτονας έφυγε</translation>
    </message>
    <message>
        <source>message refused: the sender is not in the group</source>
        <comment>wifi_refused_stranger</comment>
        <translation>απόρριψη μηνύματος: ο αποστολέας είναι εκτός ομάδας</translation>
    </message>
    <message>
        <source>neighbour joined</source>
        <comment>wifi_neighbour_joined</comment>
        <translation>ένας γείτονας μπήκε</translation>
    </message>
    <message>
        <source>message received</source>
        <comment>wifi_message_received</comment>
        <translation>το μήνυμα ελήφθη</translation>
    </message>
    <message>
        <source>sending failed: the neighbour does not answer</source>
        <comment>wifi_neighbour_silent</comment>
        <translation>αποτυχία αποστολής: ο γείτονας δεν απαντά</translation>
    </message>
    <message>
        <source>sending failed: %1</source>
        <comment>wifi_sending_failed</comment>
        <translation>αποτυχία αποστολής: %1</translation>
    </message>
    <message>
        <source>message refused: incomplete</source>
        <comment>wifi_refused_incomplete</comment>
        <translation>απόρριψη μηνύματος: ελλιπές</translation>
    </message>
    <message>
        <source>message refused: nothing sent for %1 s</source>
        <comment>wifi_refused_stalled</comment>
        <translation>απόρριψη μηνύματος: δεν στάλθηκε τίποτα για %1 δ</translation>
    </message>
    <message>
        <source>message refused: larger than %1</source>
        <comment>wifi_refused_too_large</comment>
        <translation>απόρριψη μηνύματος: μεγαλύτερο από %1</translation>
    </message>
    <message>
        <source>delete</source>
        <comment>a11y_delete</comment>
        <translation>διαγραφή</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>a11y_hint</comment>
        <translation>συμβουλή</translation>
    </message>
    <message>
        <source>show in the map</source>
        <comment>a11y_map</comment>
        <translation>εμφάνιση στον χάρτη</translation>
    </message>
    <message>
        <source>photo</source>
        <comment>a11y_photo</comment>
        <translation>φωτογραφία</translation>
    </message>
    <message>
        <source>find the position again</source>
        <comment>a11y_refresh</comment>
        <translation>νέα αναζήτηση θέσης</translation>
    </message>
    <message>
        <source>rename</source>
        <comment>a11y_rename</comment>
        <translation>μετονομασία</translation>
    </message>
    <message>
        <source>share</source>
        <comment>a11y_share</comment>
        <translation>κοινοποίηση</translation>
    </message>
    <message>
        <source>speak</source>
        <comment>a11y_speak</comment>
        <translation>ομιλία</translation>
    </message>
    <message>
        <source>store the position</source>
        <comment>a11y_store</comment>
        <translation>αποθήκευση θέσης</translation>
    </message>
    <message>
        <source>feature tour</source>
        <comment>a11y_tour</comment>
        <translation>περιήγηση λειτουργιών</translation>
    </message>
    <message>
        <source>turn the caption</source>
        <comment>a11y_turn_caption</comment>
        <translation>περιστροφή λεζάντας</translation>
    </message>
    <message>
        <source>turn the picture</source>
        <comment>a11y_turn_picture</comment>
        <translation>περιστροφή εικόνας</translation>
    </message>
    <message>
        <source>contact card</source>
        <comment>a11y_vcard</comment>
        <translation>κάρτα επαφής</translation>
    </message>
    <message>
        <source>Replace the stored positions and settings by the backup FILE (.json).</source>
        <comment>cli_restore</comment>
        <translation>Αντικαθιστά τις αποθηκευμένες θέσεις και ρυθμίσεις με το αντίγραφο ασφαλείας FILE (.json).</translation>
    </message>
    <message>
        <source>Pinvale is open; close it, then restore again</source>
        <comment>cli_restore_app_open</comment>
        <translation>Το Pinvale είναι ανοιχτό· κλείστε το και κάντε ξανά επαναφορά</translation>
    </message>
    <message>
        <source>%1 entries of the backup are damaged</source>
        <comment>cli_restore_damaged</comment>
        <translation>%1 εγγραφές του αντιγράφου ασφαλείας είναι κατεστραμμένες</translation>
    </message>
    <message>
        <source>the current store could not be kept aside as %1</source>
        <comment>cli_restore_keep_failed</comment>
        <translation>η τρέχουσα αποθήκη δεν μπόρεσε να φυλαχτεί ως %1</translation>
    </message>
    <message>
        <source>the previous store is kept as %1</source>
        <comment>cli_restore_kept</comment>
        <translation>η προηγούμενη αποθήκη φυλάσσεται ως %1</translation>
    </message>
    <message>
        <source>%1 is no backup; a restore takes a Pinvale backup (.json)</source>
        <comment>cli_restore_not_backup</comment>
        <translation>το %1 δεν είναι αντίγραφο ασφαλείας· η επαναφορά θέλει αντίγραφο του Pinvale (.json)</translation>
    </message>
    <message>
        <source>nothing restored: %1</source>
        <comment>cli_restore_refused</comment>
        <translation>δεν έγινε επαναφορά: %1</translation>
    </message>
    <message>
        <source>%1 positions and the settings restored from %2</source>
        <comment>cli_restored</comment>
        <translation>%1 θέσεις και οι ρυθμίσεις επανήλθαν από το %2</translation>
    </message>
    <message>
        <source>Saved — the file is at %1</source>
        <comment>export_file_at</comment>
        <translation>Αποθηκεύτηκε — το αρχείο βρίσκεται στο %1</translation>
    </message>
    <message>
        <source>No mail program found — the file is at %1</source>
        <comment>export_no_mail</comment>
        <translation>Δεν βρέθηκε πρόγραμμα αλληλογραφίας — το αρχείο βρίσκεται στο %1</translation>
    </message>
    <message>
        <source>No program opens this file — it is at %1</source>
        <comment>export_no_viewer</comment>
        <translation>Κανένα πρόγραμμα δεν ανοίγει αυτό το αρχείο — βρίσκεται στο %1</translation>
    </message>
    <message>
        <source>%1 of them already stored (same place, time and name)</source>
        <comment>file_already_stored</comment>
        <translation>από αυτές, %1 ήταν ήδη αποθηκευμένες (ίδιο μέρος, ώρα και όνομα)</translation>
    </message>
    <message>
        <source>no readable latitude and longitude in this record</source>
        <comment>file_csv_no_coordinates</comment>
        <translation>δεν υπάρχουν αναγνώσιμα γεωγραφικό πλάτος και μήκος σε αυτή την εγγραφή</translation>
    </message>
    <message>
        <source>not a GeoJSON object</source>
        <comment>file_geojson_not</comment>
        <translation>δεν είναι αντικείμενο GeoJSON</translation>
    </message>
    <message>
        <source>a line or area, not a point</source>
        <comment>file_not_a_point</comment>
        <translation>γραμμή ή περιοχή, όχι σημείο</translation>
    </message>
    <message>
        <source>no position (GEO or a map link)</source>
        <comment>file_vcard_no_position</comment>
        <translation>καμία θέση (GEO ή σύνδεσμος χάρτη)</translation>
    </message>
    <message>
        <source>No mail program found — the photo is at %1</source>
        <comment>share_photo_no_mail</comment>
        <translation>Δεν βρέθηκε πρόγραμμα αλληλογραφίας — η φωτογραφία βρίσκεται στο %1</translation>
    </message>
    <message>
        <source>Handed to the mail program — also on the clipboard</source>
        <comment>share_text_done</comment>
        <translation>Δόθηκε στο πρόγραμμα αλληλογραφίας — και στο πρόχειρο</translation>
    </message>
    <message>
        <source>No mail program found — the text is on the clipboard</source>
        <comment>share_text_no_mail</comment>
        <translation>Δεν βρέθηκε πρόγραμμα αλληλογραφίας — το κείμενο είναι στο πρόχειρο</translation>
    </message>
    <message>
        <source>Listening… say a place</source>
        <comment>speech_listening</comment>
        <translation>Ακούω… πείτε ένα μέρος</translation>
    </message>
    <message>
        <source>Nothing recognised — press the microphone again</source>
        <comment>speech_not_recognised</comment>
        <translation>Δεν αναγνωρίστηκε τίποτα — πατήστε ξανά το μικρόφωνο</translation>
    </message>
    <message>
        <source>Speech input did not start — please try again</source>
        <comment>speech_not_started</comment>
        <translation>Η φωνητική εισαγωγή δεν ξεκίνησε — δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>%1 positions from %2</source>
        <comment>wifi_received_from</comment>
        <translation>%1 θέσεις από %2</translation>
    </message>
    <message>
        <source>1 position from %1</source>
        <comment>wifi_received_one_from</comment>
        <translation>1 θέση από %1</translation>
    </message>
    <message>
        <source>message refused: not complete within %1 s</source>
        <comment>wifi_refused_slow</comment>
        <translation>απόρριψη μηνύματος: ελλιπές μετά από %1 δ</translation>
    </message>
    <message>
        <source>sending failed: too many posts waiting</source>
        <comment>wifi_sending_queue_full</comment>
        <translation>αποτυχία αποστολής: πάρα πολλές αποστολές σε αναμονή</translation>
    </message>
    <message>
        <source>Keeps the places you have been, with address, name and photo.</source>
        <comment>cli_about</comment>
        <translation>Κρατά τα μέρη όπου βρεθήκατε, με διεύθυνση, όνομα και φωτογραφία.</translation>
    </message>
    <message>
        <source>Write the stored positions to FILE.</source>
        <comment>cli_export</comment>
        <translation>Γράφει τις αποθηκευμένες θέσεις στο FILE.</translation>
    </message>
    <message>
        <source>The format follows the file's extension: %1.</source>
        <comment>cli_formats</comment>
        <translation>Η μορφή ακολουθεί την επέκταση του αρχείου: %1.</translation>
    </message>
    <message>
        <source>Add the positions of FILE to the stored ones.</source>
        <comment>cli_import</comment>
        <translation>Προσθέτει τις θέσεις του FILE στις αποθηκευμένες.</translation>
    </message>
    <message>
        <source>A geo: link to show, by coordinates (geo:48.137,11.575;u=20) or by place name (geo:0,0?q=Marienplatz+München).</source>
        <comment>cli_link</comment>
        <translation>Ένας σύνδεσμος geo: για εμφάνιση, με συντεταγμένες (geo:48.137,11.575;u=20) ή με όνομα τόπου (geo:0,0?q=Marienplatz+München).</translation>
    </message>
    <message>
        <source>a geo: link and a file operation cannot be combined</source>
        <comment>cli_link_and_file</comment>
        <translation>ένας σύνδεσμος geo: και μια ενέργεια αρχείου δεν συνδυάζονται</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <comment>cli_needs_file</comment>
        <translation>το --%1 χρειάζεται όνομα αρχείου</translation>
    </message>
    <message>
        <source>%1 is neither an option nor a geo: link</source>
        <comment>cli_not_a_link</comment>
        <translation>το %1 δεν είναι ούτε επιλογή ούτε σύνδεσμος geo:</translation>
    </message>
    <message>
        <source>one file operation at a time, please</source>
        <comment>cli_one_command</comment>
        <translation>μία ενέργεια αρχείου τη φορά, παρακαλώ</translation>
    </message>
    <message>
        <source>one geo: link at a time, please</source>
        <comment>cli_one_link</comment>
        <translation>ένας σύνδεσμος geo: τη φορά, παρακαλώ</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more.</source>
        <comment>cli_try_help</comment>
        <translation>Δοκιμάστε «%1 --help» για περισσότερα.</translation>
    </message>
    <message>
        <source>The picture strip is full: at most %1 own pictures can be kept. Delete some to make room.</source>
        <comment>own_pictures_full</comment>
        <translation>Η λωρίδα εικόνων είναι γεμάτη: έως %1 δικές σας εικόνες. Διαγράψτε μερικές.</translation>
    </message>
    <message>
        <source>Pinvale is open for this data folder but does not answer; nothing was changed.</source>
        <comment>cli_app_silent</comment>
        <translation>Το Pinvale είναι ανοιχτό για αυτόν τον φάκελο δεδομένων αλλά δεν απαντά· δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: its window was brought to the front.</source>
        <comment>handed_over</comment>
        <translation>Το Pinvale είναι ήδη ανοιχτό για %1: το παράθυρό του ήρθε μπροστά.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: the link went to its window (%2).</source>
        <comment>link_handed_over</comment>
        <translation>Το Pinvale είναι ήδη ανοιχτό για %1: ο σύνδεσμος πήγε στο παράθυρό του (%2).</translation>
    </message>
    <message>
        <source>geo link not used: %1</source>
        <comment>link_not_used</comment>
        <translation>ο σύνδεσμος geo δεν χρησιμοποιήθηκε: %1</translation>
    </message>
    <message>
        <source>The app's socket belongs to another user: nothing was handed over.</source>
        <comment>link_untrusted</comment>
        <translation>Η υποδοχή της εφαρμογής ανήκει σε άλλον χρήστη: δεν παραδόθηκε τίποτα.</translation>
    </message>
    <message>
        <source>Pinvale is already running for %1 but does not answer; no second window is opened, so that neither writes over the other's positions.</source>
        <comment>not_answering</comment>
        <translation>Το Pinvale εκτελείται ήδη για %1 αλλά δεν απαντά· δεν ανοίγει δεύτερο παράθυρο, ώστε κανένα να μην αντικαταστήσει τις θέσεις του άλλου.</translation>
    </message>
    <message>
        <source>This folder lists %1 names; only the first %2 are shown.</source>
        <comment>catalogue_folder_cut</comment>
        <translation>Αυτός ο φάκελος περιέχει %1 ονόματα· εμφανίζονται μόνο τα πρώτα %2.</translation>
    </message>
    <message>
        <source>The app is in front</source>
        <comment>keep_awake_reason</comment>
        <translation>Η εφαρμογή είναι στο προσκήνιο</translation>
    </message>
</context>
</TS>
