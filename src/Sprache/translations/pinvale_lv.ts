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
<context>
    <name>Own</name>
    <message>
        <source>The file could not be written: %1</source>
        <comment>file_not_written</comment>
        <translation>Failu neizdevās ierakstīt: %1</translation>
    </message>
    <message>
        <source>the photo could not be encoded</source>
        <comment>photo_not_encoded</comment>
        <translation>fotoattēlu neizdevās kodēt</translation>
    </message>
    <message>
        <source>too many photos in one second</source>
        <comment>too_many_photos</comment>
        <translation>pārāk daudz fotoattēlu vienā sekundē</translation>
    </message>
    <message>
        <source>the storage is full or takes no file this large</source>
        <comment>storage_full</comment>
        <translation>krātuve ir pilna vai nepieņem tik lielu failu</translation>
    </message>
    <message>
        <source>This position is no longer in the list.</source>
        <comment>position_gone</comment>
        <translation>Šīs atrašanās vietas sarakstā vairs nav.</translation>
    </message>
    <message>
        <source>No camera found: choose a picture instead</source>
        <comment>no_camera</comment>
        <translation>Kamera nav atrasta: tā vietā izvēlieties attēlu</translation>
    </message>
    <message>
        <source>The list is full: at most %1 positions can be stored. Delete some to make room.</source>
        <comment>list_full</comment>
        <translation>Saraksts ir pilns: ne vairāk kā %1 atrašanās vietas. Izdzēsiet dažas.</translation>
    </message>
    <message>
        <source>message refused: %1</source>
        <comment>message_refused</comment>
        <translation>ziņojums noraidīts: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <comment>camera_window</comment>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Take picture</source>
        <comment>take_picture</comment>
        <translation>Uzņemt attēlu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>camera_cancel</comment>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <comment>choose_picture</comment>
        <translation>Izvēlieties attēlu</translation>
    </message>
    <message>
        <source>connection failed: no network %1</source>
        <comment>wifi_no_network</comment>
        <translation>savienojums neizdevās: nav tīkla %1</translation>
    </message>
    <message>
        <source>connection failed: no local network</source>
        <comment>wifi_no_local_network</comment>
        <translation>savienojums neizdevās: nav lokālā tīkla</translation>
    </message>
    <message>
        <source>connection failed: %1</source>
        <comment>wifi_connection_failed</comment>
        <translation>savienojums neizdevās: %1</translation>
    </message>
    <message>
        <source>connection ready</source>
        <comment>wifi_connection_ready</comment>
        <translation>savienojums gatavs</translation>
    </message>
    <message>
        <source>group failed: no connection</source>
        <comment>wifi_group_no_connection</comment>
        <translation>grupa neizdevās: nav savienojuma</translation>
    </message>
    <message>
        <source>group failed: %1</source>
        <comment>wifi_group_failed</comment>
        <translation>grupa neizdevās: %1</translation>
    </message>
    <message>
        <source>group joined</source>
        <comment>wifi_group_joined</comment>
        <translation>pievienojies grupai</translation>
    </message>
    <message>
        <source>neighbour left</source>
        <comment>wifi_neighbour_left</comment>
        <translation>kaimiņš aizgāja</translation>
    </message>
    <message>
        <source>message refused: the sender is not in the group</source>
        <comment>wifi_refused_stranger</comment>
        <translation>ziņojums noraidīts: sūtītājs nav grupā</translation>
    </message>
    <message>
        <source>neighbour joined</source>
        <comment>wifi_neighbour_joined</comment>
        <translation>kaimiņš pievienojās</translation>
    </message>
    <message>
        <source>message received</source>
        <comment>wifi_message_received</comment>
        <translation>ziņojums saņemts</translation>
    </message>
    <message>
        <source>sending failed: the neighbour does not answer</source>
        <comment>wifi_neighbour_silent</comment>
        <translation>sūtīšana neizdevās: kaimiņš neatbild</translation>
    </message>
    <message>
        <source>sending failed: %1</source>
        <comment>wifi_sending_failed</comment>
        <translation>sūtīšana neizdevās: %1</translation>
    </message>
    <message>
        <source>message refused: incomplete</source>
        <comment>wifi_refused_incomplete</comment>
        <translation>ziņojums noraidīts: nepilnīgs</translation>
    </message>
    <message>
        <source>message refused: nothing sent for %1 s</source>
        <comment>wifi_refused_stalled</comment>
        <translation>ziņojums noraidīts: %1 s nekas netika nosūtīts</translation>
    </message>
    <message>
        <source>message refused: larger than %1</source>
        <comment>wifi_refused_too_large</comment>
        <translation>ziņojums noraidīts: lielāks par %1</translation>
    </message>
    <message>
        <source>delete</source>
        <comment>a11y_delete</comment>
        <translation>dzēst</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>a11y_hint</comment>
        <translation>padoms</translation>
    </message>
    <message>
        <source>show in the map</source>
        <comment>a11y_map</comment>
        <translation>rādīt kartē</translation>
    </message>
    <message>
        <source>photo</source>
        <comment>a11y_photo</comment>
        <translation>fotoattēls</translation>
    </message>
    <message>
        <source>find the position again</source>
        <comment>a11y_refresh</comment>
        <translation>atrast atrašanās vietu vēlreiz</translation>
    </message>
    <message>
        <source>rename</source>
        <comment>a11y_rename</comment>
        <translation>pārdēvēt</translation>
    </message>
    <message>
        <source>share</source>
        <comment>a11y_share</comment>
        <translation>kopīgot</translation>
    </message>
    <message>
        <source>speak</source>
        <comment>a11y_speak</comment>
        <translation>runāt</translation>
    </message>
    <message>
        <source>store the position</source>
        <comment>a11y_store</comment>
        <translation>saglabāt atrašanās vietu</translation>
    </message>
    <message>
        <source>feature tour</source>
        <comment>a11y_tour</comment>
        <translation>funkciju apskats</translation>
    </message>
    <message>
        <source>turn the caption</source>
        <comment>a11y_turn_caption</comment>
        <translation>pagriezt parakstu</translation>
    </message>
    <message>
        <source>turn the picture</source>
        <comment>a11y_turn_picture</comment>
        <translation>pagriezt attēlu</translation>
    </message>
    <message>
        <source>contact card</source>
        <comment>a11y_vcard</comment>
        <translation>kontaktkartīte</translation>
    </message>
    <message>
        <source>Replace the stored positions and settings by the backup FILE (.json).</source>
        <comment>cli_restore</comment>
        <translation>Aizstāj saglabātās atrašanās vietas un iestatījumus ar rezerves kopiju FILE (.json).</translation>
    </message>
    <message>
        <source>Pinvale is open; close it, then restore again</source>
        <comment>cli_restore_app_open</comment>
        <translation>Pinvale ir atvērta; aizveriet to un pēc tam atjaunojiet vēlreiz</translation>
    </message>
    <message>
        <source>%1 entries of the backup are damaged</source>
        <comment>cli_restore_damaged</comment>
        <translation>bojāti rezerves kopijas ieraksti: %1</translation>
    </message>
    <message>
        <source>the current store could not be kept aside as %1</source>
        <comment>cli_restore_keep_failed</comment>
        <translation>pašreizējo krātuvi neizdevās atlikt kā %1</translation>
    </message>
    <message>
        <source>the previous store is kept as %1</source>
        <comment>cli_restore_kept</comment>
        <translation>iepriekšējā krātuve saglabāta kā %1</translation>
    </message>
    <message>
        <source>%1 is no backup; a restore takes a Pinvale backup (.json)</source>
        <comment>cli_restore_not_backup</comment>
        <translation>%1 nav rezerves kopija; atjaunošanai vajag Pinvale rezerves kopiju (.json)</translation>
    </message>
    <message>
        <source>nothing restored: %1</source>
        <comment>cli_restore_refused</comment>
        <translation>nekas netika atjaunots: %1</translation>
    </message>
    <message>
        <source>%1 positions and the settings restored from %2</source>
        <comment>cli_restored</comment>
        <translation>atjaunots no %2: atrašanās vietas (%1) un iestatījumi</translation>
    </message>
    <message>
        <source>Saved — the file is at %1</source>
        <comment>export_file_at</comment>
        <translation>Saglabāts — fails ir %1</translation>
    </message>
    <message>
        <source>No mail program found — the file is at %1</source>
        <comment>export_no_mail</comment>
        <translation>Pasta programma nav atrasta — fails ir %1</translation>
    </message>
    <message>
        <source>No program opens this file — it is at %1</source>
        <comment>export_no_viewer</comment>
        <translation>Neviena programma neatver šo failu — tas ir %1</translation>
    </message>
    <message>
        <source>%1 of them already stored (same place, time and name)</source>
        <comment>file_already_stored</comment>
        <translation>no tām jau saglabātas: %1 (tā pati vieta, laiks un nosaukums)</translation>
    </message>
    <message>
        <source>no readable latitude and longitude in this record</source>
        <comment>file_csv_no_coordinates</comment>
        <translation>šajā ierakstā nav nolasāma platuma un garuma</translation>
    </message>
    <message>
        <source>not a GeoJSON object</source>
        <comment>file_geojson_not</comment>
        <translation>nav GeoJSON objekts</translation>
    </message>
    <message>
        <source>a line or area, not a point</source>
        <comment>file_not_a_point</comment>
        <translation>līnija vai laukums, nevis punkts</translation>
    </message>
    <message>
        <source>no position (GEO or a map link)</source>
        <comment>file_vcard_no_position</comment>
        <translation>nav atrašanās vietas (GEO vai kartes saites)</translation>
    </message>
    <message>
        <source>No mail program found — the photo is at %1</source>
        <comment>share_photo_no_mail</comment>
        <translation>Pasta programma nav atrasta — fotoattēls ir %1</translation>
    </message>
    <message>
        <source>Handed to the mail program — also on the clipboard</source>
        <comment>share_text_done</comment>
        <translation>Nodots pasta programmai — arī starpliktuvē</translation>
    </message>
    <message>
        <source>No mail program found — the text is on the clipboard</source>
        <comment>share_text_no_mail</comment>
        <translation>Pasta programma nav atrasta — teksts ir starpliktuvē</translation>
    </message>
    <message>
        <source>Listening… say a place</source>
        <comment>speech_listening</comment>
        <translation>Klausos… nosauciet vietu</translation>
    </message>
    <message>
        <source>Nothing recognised — press the microphone again</source>
        <comment>speech_not_recognised</comment>
        <translation>Nekas netika atpazīts — nospiediet mikrofonu vēlreiz</translation>
    </message>
    <message>
        <source>Speech input did not start — please try again</source>
        <comment>speech_not_started</comment>
        <translation>Balss ievade nesākās — lūdzu, mēģiniet vēlreiz</translation>
    </message>
    <message>
        <source>%1 positions from %2</source>
        <comment>wifi_received_from</comment>
        <translation>atrašanās vietas no %2: %1</translation>
    </message>
    <message>
        <source>1 position from %1</source>
        <comment>wifi_received_one_from</comment>
        <translation>1 atrašanās vieta no %1</translation>
    </message>
    <message>
        <source>message refused: not complete within %1 s</source>
        <comment>wifi_refused_slow</comment>
        <translation>ziņojums noraidīts: nav pabeigts %1 s laikā</translation>
    </message>
    <message>
        <source>sending failed: too many posts waiting</source>
        <comment>wifi_sending_queue_full</comment>
        <translation>sūtīšana neizdevās: gaida pārāk daudz sūtījumu</translation>
    </message>
    <message>
        <source>Keeps the places you have been, with address, name and photo.</source>
        <comment>cli_about</comment>
        <translation>Saglabā vietas, kur esat bijis, ar adresi, nosaukumu un fotoattēlu.</translation>
    </message>
    <message>
        <source>Write the stored positions to FILE.</source>
        <comment>cli_export</comment>
        <translation>Ieraksta saglabātās atrašanās vietas failā FILE.</translation>
    </message>
    <message>
        <source>The format follows the file's extension: %1.</source>
        <comment>cli_formats</comment>
        <translation>Formāts atbilst faila paplašinājumam: %1.</translation>
    </message>
    <message>
        <source>Add the positions of FILE to the stored ones.</source>
        <comment>cli_import</comment>
        <translation>Pievieno atrašanās vietas no FILE saglabātajām.</translation>
    </message>
    <message>
        <source>A geo: link to show, by coordinates (geo:48.137,11.575;u=20) or by place name (geo:0,0?q=Marienplatz+München).</source>
        <comment>cli_link</comment>
        <translation>Rādāma geo: saite, pēc koordinātām (geo:48.137,11.575;u=20) vai pēc vietas nosaukuma (geo:0,0?q=Marienplatz+München).</translation>
    </message>
    <message>
        <source>a geo: link and a file operation cannot be combined</source>
        <comment>cli_link_and_file</comment>
        <translation>geo: saiti un darbību ar failu nevar apvienot</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <comment>cli_needs_file</comment>
        <translation>--%1 nepieciešams faila nosaukums</translation>
    </message>
    <message>
        <source>%1 is neither an option nor a geo: link</source>
        <comment>cli_not_a_link</comment>
        <translation>%1 nav ne opcija, ne geo: saite</translation>
    </message>
    <message>
        <source>one file operation at a time, please</source>
        <comment>cli_one_command</comment>
        <translation>lūdzu, tikai viena darbība ar failu vienlaikus</translation>
    </message>
    <message>
        <source>one geo: link at a time, please</source>
        <comment>cli_one_link</comment>
        <translation>lūdzu, tikai viena geo: saite vienlaikus</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more.</source>
        <comment>cli_try_help</comment>
        <translation>Vairāk: “%1 --help”.</translation>
    </message>
    <message>
        <source>The picture strip is full: at most %1 own pictures can be kept. Delete some to make room.</source>
        <comment>own_pictures_full</comment>
        <translation>Attēlu josla ir pilna: ne vairāk kā %1 savi attēli. Izdzēsiet dažus.</translation>
    </message>
    <message>
        <source>Pinvale is open for this data folder but does not answer; nothing was changed.</source>
        <comment>cli_app_silent</comment>
        <translation>Pinvale ir atvērta šai datu mapei, bet neatbild; nekas netika mainīts.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: its window was brought to the front.</source>
        <comment>handed_over</comment>
        <translation>Pinvale jau ir atvērta %1: tās logs tika iznests priekšplānā.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: the link went to its window (%2).</source>
        <comment>link_handed_over</comment>
        <translation>Pinvale jau ir atvērta %1: saite tika nodota tās logam (%2).</translation>
    </message>
    <message>
        <source>geo link not used: %1</source>
        <comment>link_not_used</comment>
        <translation>geo saite netika izmantota: %1</translation>
    </message>
    <message>
        <source>The app's socket belongs to another user: nothing was handed over.</source>
        <comment>link_untrusted</comment>
        <translation>Lietotnes ligzda pieder citam lietotājam: nekas netika nodots.</translation>
    </message>
    <message>
        <source>Pinvale is already running for %1 but does not answer; no second window is opened, so that neither writes over the other's positions.</source>
        <comment>not_answering</comment>
        <translation>Pinvale jau darbojas %1, bet neatbild; otrs logs netiek atvērts, lai neviens nepārrakstītu otra atrašanās vietas.</translation>
    </message>
    <message>
        <source>This folder lists %1 names; only the first %2 are shown.</source>
        <comment>catalogue_folder_cut</comment>
        <translation>Šajā mapē ir %1 nosaukumi; parādīti tikai pirmie %2.</translation>
    </message>
    <message>
        <source>The app is in front</source>
        <comment>keep_awake_reason</comment>
        <translation>Lietotne ir priekšplānā</translation>
    </message>
</context>
</TS>
