<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>nøjagtighed</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>meter</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>venter på GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>henter positionen</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>position fundet</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>ingen adresse fundet.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Tjek din internetforbindelse</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>anbefal</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>sprog</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>bedøm</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>tilbage</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nej</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>flere apps</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS-understøttelse mangler</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Min position</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>gemte positioner</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>steder</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>søg</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Find et land, en by, en gade eller et interessepunkt.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Vil du bedømme mig?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>senere</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Slet element?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>slet?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>udseende</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>navn</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Hvilket sted?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>udveksling</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Jeg er på vej</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Jeg bliver lidt forsinket</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Jeg har brug for hjælp</translation>
    </message>
</context>
<context>
    <name>Own</name>
    <message>
        <source>The file could not be written: %1</source>
        <comment>file_not_written</comment>
        <translation>Filen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>the photo could not be encoded</source>
        <comment>photo_not_encoded</comment>
        <translation>billedet kunne ikke kodes</translation>
    </message>
    <message>
        <source>too many photos in one second</source>
        <comment>too_many_photos</comment>
        <translation>for mange billeder på et sekund</translation>
    </message>
    <message>
        <source>the storage is full or takes no file this large</source>
        <comment>storage_full</comment>
        <translation>lageret er fuldt eller tager ikke imod så stor en fil</translation>
    </message>
    <message>
        <source>This position is no longer in the list.</source>
        <comment>position_gone</comment>
        <translation>Denne position er ikke længere på listen.</translation>
    </message>
    <message>
        <source>No camera found: choose a picture instead</source>
        <comment>no_camera</comment>
        <translation>Intet kamera fundet: vælg et billede i stedet</translation>
    </message>
    <message>
        <source>The list is full: at most %1 positions can be stored. Delete some to make room.</source>
        <comment>list_full</comment>
        <translation>Listen er fuld: der kan højst gemmes %1 positioner. Slet nogle for at gøre plads.</translation>
    </message>
    <message>
        <source>message refused: %1</source>
        <comment>message_refused</comment>
        <translation>besked afvist: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <comment>camera_window</comment>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Take picture</source>
        <comment>take_picture</comment>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>camera_cancel</comment>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <comment>choose_picture</comment>
        <translation>Vælg et billede</translation>
    </message>
    <message>
        <source>connection failed: no network %1</source>
        <comment>wifi_no_network</comment>
        <translation>forbindelse mislykkedes: intet netværk %1</translation>
    </message>
    <message>
        <source>connection failed: no local network</source>
        <comment>wifi_no_local_network</comment>
        <translation>forbindelse mislykkedes: intet lokalt netværk</translation>
    </message>
    <message>
        <source>connection failed: %1</source>
        <comment>wifi_connection_failed</comment>
        <translation>forbindelse mislykkedes: %1</translation>
    </message>
    <message>
        <source>connection ready</source>
        <comment>wifi_connection_ready</comment>
        <translation>forbindelse klar</translation>
    </message>
    <message>
        <source>group failed: no connection</source>
        <comment>wifi_group_no_connection</comment>
        <translation>gruppe mislykkedes: ingen forbindelse</translation>
    </message>
    <message>
        <source>group failed: %1</source>
        <comment>wifi_group_failed</comment>
        <translation>gruppe mislykkedes: %1</translation>
    </message>
    <message>
        <source>group joined</source>
        <comment>wifi_group_joined</comment>
        <translation>med i gruppen</translation>
    </message>
    <message>
        <source>neighbour left</source>
        <comment>wifi_neighbour_left</comment>
        <translation>nabo forlod gruppen</translation>
    </message>
    <message>
        <source>message refused: the sender is not in the group</source>
        <comment>wifi_refused_stranger</comment>
        <translation>besked afvist: afsenderen er ikke i gruppen</translation>
    </message>
    <message>
        <source>neighbour joined</source>
        <comment>wifi_neighbour_joined</comment>
        <translation>nabo kom med</translation>
    </message>
    <message>
        <source>message received</source>
        <comment>wifi_message_received</comment>
        <translation>besked modtaget</translation>
    </message>
    <message>
        <source>sending failed: the neighbour does not answer</source>
        <comment>wifi_neighbour_silent</comment>
        <translation>afsendelse mislykkedes: naboen svarer ikke</translation>
    </message>
    <message>
        <source>sending failed: %1</source>
        <comment>wifi_sending_failed</comment>
        <translation>afsendelse mislykkedes: %1</translation>
    </message>
    <message>
        <source>message refused: incomplete</source>
        <comment>wifi_refused_incomplete</comment>
        <translation>besked afvist: ufuldstændig</translation>
    </message>
    <message>
        <source>message refused: nothing sent for %1 s</source>
        <comment>wifi_refused_stalled</comment>
        <translation>besked afvist: intet sendt i %1 s</translation>
    </message>
    <message>
        <source>message refused: larger than %1</source>
        <comment>wifi_refused_too_large</comment>
        <translation>besked afvist: større end %1</translation>
    </message>
    <message>
        <source>delete</source>
        <comment>a11y_delete</comment>
        <translation>slet</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>a11y_hint</comment>
        <translation>tip</translation>
    </message>
    <message>
        <source>show in the map</source>
        <comment>a11y_map</comment>
        <translation>vis på kortet</translation>
    </message>
    <message>
        <source>photo</source>
        <comment>a11y_photo</comment>
        <translation>billede</translation>
    </message>
    <message>
        <source>find the position again</source>
        <comment>a11y_refresh</comment>
        <translation>find positionen igen</translation>
    </message>
    <message>
        <source>rename</source>
        <comment>a11y_rename</comment>
        <translation>omdøb</translation>
    </message>
    <message>
        <source>share</source>
        <comment>a11y_share</comment>
        <translation>del</translation>
    </message>
    <message>
        <source>speak</source>
        <comment>a11y_speak</comment>
        <translation>tal</translation>
    </message>
    <message>
        <source>store the position</source>
        <comment>a11y_store</comment>
        <translation>gem positionen</translation>
    </message>
    <message>
        <source>feature tour</source>
        <comment>a11y_tour</comment>
        <translation>rundvisning</translation>
    </message>
    <message>
        <source>turn the caption</source>
        <comment>a11y_turn_caption</comment>
        <translation>drej billedteksten</translation>
    </message>
    <message>
        <source>turn the picture</source>
        <comment>a11y_turn_picture</comment>
        <translation>drej billedet</translation>
    </message>
    <message>
        <source>contact card</source>
        <comment>a11y_vcard</comment>
        <translation>kontaktkort</translation>
    </message>
    <message>
        <source>Replace the stored positions and settings by the backup FILE (.json).</source>
        <comment>cli_restore</comment>
        <translation>Erstatter de gemte positioner og indstillinger med sikkerhedskopien FILE (.json).</translation>
    </message>
    <message>
        <source>Pinvale is open; close it, then restore again</source>
        <comment>cli_restore_app_open</comment>
        <translation>Pinvale er åben; luk den, og gendan derefter igen</translation>
    </message>
    <message>
        <source>%1 entries of the backup are damaged</source>
        <comment>cli_restore_damaged</comment>
        <translation>%1 poster i sikkerhedskopien er beskadigede</translation>
    </message>
    <message>
        <source>the current store could not be kept aside as %1</source>
        <comment>cli_restore_keep_failed</comment>
        <translation>det nuværende lager kunne ikke lægges til side som %1</translation>
    </message>
    <message>
        <source>the previous store is kept as %1</source>
        <comment>cli_restore_kept</comment>
        <translation>det tidligere lager gemmes som %1</translation>
    </message>
    <message>
        <source>%1 is no backup; a restore takes a Pinvale backup (.json)</source>
        <comment>cli_restore_not_backup</comment>
        <translation>%1 er ikke en sikkerhedskopi; en gendannelse kræver en Pinvale-sikkerhedskopi (.json)</translation>
    </message>
    <message>
        <source>nothing restored: %1</source>
        <comment>cli_restore_refused</comment>
        <translation>intet gendannet: %1</translation>
    </message>
    <message>
        <source>%1 positions and the settings restored from %2</source>
        <comment>cli_restored</comment>
        <translation>%1 positioner og indstillingerne gendannet fra %2</translation>
    </message>
    <message>
        <source>Saved — the file is at %1</source>
        <comment>export_file_at</comment>
        <translation>Gemt — filen ligger i %1</translation>
    </message>
    <message>
        <source>No mail program found — the file is at %1</source>
        <comment>export_no_mail</comment>
        <translation>Intet mailprogram fundet — filen ligger i %1</translation>
    </message>
    <message>
        <source>No program opens this file — it is at %1</source>
        <comment>export_no_viewer</comment>
        <translation>Intet program åbner denne fil — den ligger i %1</translation>
    </message>
    <message>
        <source>%1 of them already stored (same place, time and name)</source>
        <comment>file_already_stored</comment>
        <translation>heraf %1 allerede gemt (samme sted, tid og navn)</translation>
    </message>
    <message>
        <source>no readable latitude and longitude in this record</source>
        <comment>file_csv_no_coordinates</comment>
        <translation>ingen læsbar bredde- og længdegrad i denne post</translation>
    </message>
    <message>
        <source>not a GeoJSON object</source>
        <comment>file_geojson_not</comment>
        <translation>ikke et GeoJSON-objekt</translation>
    </message>
    <message>
        <source>a line or area, not a point</source>
        <comment>file_not_a_point</comment>
        <translation>en linje eller et område, ikke et punkt</translation>
    </message>
    <message>
        <source>no position (GEO or a map link)</source>
        <comment>file_vcard_no_position</comment>
        <translation>ingen position (GEO eller et kortlink)</translation>
    </message>
    <message>
        <source>No mail program found — the photo is at %1</source>
        <comment>share_photo_no_mail</comment>
        <translation>Intet mailprogram fundet — billedet ligger i %1</translation>
    </message>
    <message>
        <source>Handed to the mail program — also on the clipboard</source>
        <comment>share_text_done</comment>
        <translation>Givet til mailprogrammet — også i udklipsholderen</translation>
    </message>
    <message>
        <source>No mail program found — the text is on the clipboard</source>
        <comment>share_text_no_mail</comment>
        <translation>Intet mailprogram fundet — teksten er i udklipsholderen</translation>
    </message>
    <message>
        <source>Listening… say a place</source>
        <comment>speech_listening</comment>
        <translation>Lytter… sig et sted</translation>
    </message>
    <message>
        <source>Nothing recognised — press the microphone again</source>
        <comment>speech_not_recognised</comment>
        <translation>Intet genkendt — tryk på mikrofonen igen</translation>
    </message>
    <message>
        <source>Speech input did not start — please try again</source>
        <comment>speech_not_started</comment>
        <translation>Taleinput startede ikke — prøv igen</translation>
    </message>
    <message>
        <source>%1 positions from %2</source>
        <comment>wifi_received_from</comment>
        <translation>%1 positioner fra %2</translation>
    </message>
    <message>
        <source>1 position from %1</source>
        <comment>wifi_received_one_from</comment>
        <translation>1 position fra %1</translation>
    </message>
    <message>
        <source>message refused: not complete within %1 s</source>
        <comment>wifi_refused_slow</comment>
        <translation>besked afvist: ikke færdig inden for %1 s</translation>
    </message>
    <message>
        <source>sending failed: too many posts waiting</source>
        <comment>wifi_sending_queue_full</comment>
        <translation>afsendelse mislykkedes: for mange afsendelser venter</translation>
    </message>
    <message>
        <source>Keeps the places you have been, with address, name and photo.</source>
        <comment>cli_about</comment>
        <translation>Gemmer de steder, du har været, med adresse, navn og billede.</translation>
    </message>
    <message>
        <source>Write the stored positions to FILE.</source>
        <comment>cli_export</comment>
        <translation>Skriver de gemte positioner til FILE.</translation>
    </message>
    <message>
        <source>The format follows the file's extension: %1.</source>
        <comment>cli_formats</comment>
        <translation>Formatet følger filendelsen: %1.</translation>
    </message>
    <message>
        <source>Add the positions of FILE to the stored ones.</source>
        <comment>cli_import</comment>
        <translation>Føjer positionerne fra FILE til de gemte.</translation>
    </message>
    <message>
        <source>A geo: link to show, by coordinates (geo:48.137,11.575;u=20) or by place name (geo:0,0?q=Marienplatz+München).</source>
        <comment>cli_link</comment>
        <translation>Et geo:-link, der skal vises, efter koordinater (geo:48.137,11.575;u=20) eller efter stednavn (geo:0,0?q=Marienplatz+München).</translation>
    </message>
    <message>
        <source>a geo: link and a file operation cannot be combined</source>
        <comment>cli_link_and_file</comment>
        <translation>et geo:-link og en filhandling kan ikke kombineres</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <comment>cli_needs_file</comment>
        <translation>--%1 kræver et filnavn</translation>
    </message>
    <message>
        <source>%1 is neither an option nor a geo: link</source>
        <comment>cli_not_a_link</comment>
        <translation>%1 er hverken en indstilling eller et geo:-link</translation>
    </message>
    <message>
        <source>one file operation at a time, please</source>
        <comment>cli_one_command</comment>
        <translation>kun én filhandling ad gangen, tak</translation>
    </message>
    <message>
        <source>one geo: link at a time, please</source>
        <comment>cli_one_link</comment>
        <translation>kun ét geo:-link ad gangen, tak</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more.</source>
        <comment>cli_try_help</comment>
        <translation>Prøv '%1 --help' for mere.</translation>
    </message>
    <message>
        <source>The picture strip is full: at most %1 own pictures can be kept. Delete some to make room.</source>
        <comment>own_pictures_full</comment>
        <translation>Billedbåndet er fuldt: højst %1 egne billeder. Slet nogle for at gøre plads.</translation>
    </message>
    <message>
        <source>Pinvale is open for this data folder but does not answer; nothing was changed.</source>
        <comment>cli_app_silent</comment>
        <translation>Pinvale er åben for denne datamappe, men svarer ikke; intet blev ændret.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: its window was brought to the front.</source>
        <comment>handed_over</comment>
        <translation>Pinvale er allerede åben for %1: dens vindue blev hentet frem.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: the link went to its window (%2).</source>
        <comment>link_handed_over</comment>
        <translation>Pinvale er allerede åben for %1: linket gik til dens vindue (%2).</translation>
    </message>
    <message>
        <source>geo link not used: %1</source>
        <comment>link_not_used</comment>
        <translation>geo-link ikke brugt: %1</translation>
    </message>
    <message>
        <source>The app's socket belongs to another user: nothing was handed over.</source>
        <comment>link_untrusted</comment>
        <translation>Appens socket tilhører en anden bruger: intet blev overdraget.</translation>
    </message>
    <message>
        <source>Pinvale is already running for %1 but does not answer; no second window is opened, so that neither writes over the other's positions.</source>
        <comment>not_answering</comment>
        <translation>Pinvale kører allerede for %1, men svarer ikke; der åbnes intet andet vindue, så ingen af dem overskriver den andens positioner.</translation>
    </message>
    <message>
        <source>This folder lists %1 names; only the first %2 are shown.</source>
        <comment>catalogue_folder_cut</comment>
        <translation>Denne mappe har %1 navne; kun de første %2 vises.</translation>
    </message>
    <message>
        <source>The app is in front</source>
        <comment>keep_awake_reason</comment>
        <translation>Appen er i forgrunden</translation>
    </message>
</context>
</TS>
