<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>přesnost</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>čekání na GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>zjišťování polohy</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>poloha nalezena</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adresa nebyla nalezena.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Zkontrolujte připojení k internetu</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>doporučit</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>ohodnotit</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>zpět</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>další aplikace</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Chybí podpora GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Moje poloha</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>uložené polohy</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>místa</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>hledat</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Najděte zemi, město, ulici nebo zajímavé místo.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Ohodnotíte mě?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>později</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nikdy</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Smazat položku?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>smazat?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>vzhled</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>název</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Jaké místo?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>výměna</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Jsem na cestě</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Trochu se zpozdím</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Potřebuji pomoc</translation>
    </message>
</context>
<context>
    <name>Own</name>
    <message>
        <source>The file could not be written: %1</source>
        <comment>file_not_written</comment>
        <translation>Soubor se nepodařilo zapsat: %1</translation>
    </message>
    <message>
        <source>the photo could not be encoded</source>
        <comment>photo_not_encoded</comment>
        <translation>fotku se nepodařilo zakódovat</translation>
    </message>
    <message>
        <source>too many photos in one second</source>
        <comment>too_many_photos</comment>
        <translation>příliš mnoho fotek za jednu sekundu</translation>
    </message>
    <message>
        <source>the storage is full or takes no file this large</source>
        <comment>storage_full</comment>
        <translation>úložiště je plné nebo nepřijme tak velký soubor</translation>
    </message>
    <message>
        <source>This position is no longer in the list.</source>
        <comment>position_gone</comment>
        <translation>Tato poloha už v seznamu není.</translation>
    </message>
    <message>
        <source>No camera found: choose a picture instead</source>
        <comment>no_camera</comment>
        <translation>Nebyl nalezen žádný fotoaparát: vyberte raději obrázek</translation>
    </message>
    <message>
        <source>The list is full: at most %1 positions can be stored. Delete some to make room.</source>
        <comment>list_full</comment>
        <translation>Seznam je plný: lze uložit nejvýše %1 poloh. Některé smažte, abyste uvolnili místo.</translation>
    </message>
    <message>
        <source>message refused: %1</source>
        <comment>message_refused</comment>
        <translation>zpráva odmítnuta: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <comment>camera_window</comment>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Take picture</source>
        <comment>take_picture</comment>
        <translation>Vyfotit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>camera_cancel</comment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <comment>choose_picture</comment>
        <translation>Vyberte obrázek</translation>
    </message>
    <message>
        <source>connection failed: no network %1</source>
        <comment>wifi_no_network</comment>
        <translation>připojení selhalo: žádná síť %1</translation>
    </message>
    <message>
        <source>connection failed: no local network</source>
        <comment>wifi_no_local_network</comment>
        <translation>připojení selhalo: žádná místní síť</translation>
    </message>
    <message>
        <source>connection failed: %1</source>
        <comment>wifi_connection_failed</comment>
        <translation>připojení selhalo: %1</translation>
    </message>
    <message>
        <source>connection ready</source>
        <comment>wifi_connection_ready</comment>
        <translation>připojení připraveno</translation>
    </message>
    <message>
        <source>group failed: no connection</source>
        <comment>wifi_group_no_connection</comment>
        <translation>skupina selhala: žádné připojení</translation>
    </message>
    <message>
        <source>group failed: %1</source>
        <comment>wifi_group_failed</comment>
        <translation>skupina selhala: %1</translation>
    </message>
    <message>
        <source>group joined</source>
        <comment>wifi_group_joined</comment>
        <translation>připojeno ke skupině</translation>
    </message>
    <message>
        <source>neighbour left</source>
        <comment>wifi_neighbour_left</comment>
        <translation>soused odešel</translation>
    </message>
    <message>
        <source>message refused: the sender is not in the group</source>
        <comment>wifi_refused_stranger</comment>
        <translation>zpráva odmítnuta: odesílatel není ve skupině</translation>
    </message>
    <message>
        <source>neighbour joined</source>
        <comment>wifi_neighbour_joined</comment>
        <translation>soused se připojil</translation>
    </message>
    <message>
        <source>message received</source>
        <comment>wifi_message_received</comment>
        <translation>zpráva přijata</translation>
    </message>
    <message>
        <source>sending failed: the neighbour does not answer</source>
        <comment>wifi_neighbour_silent</comment>
        <translation>odeslání selhalo: soused neodpovídá</translation>
    </message>
    <message>
        <source>sending failed: %1</source>
        <comment>wifi_sending_failed</comment>
        <translation>odeslání selhalo: %1</translation>
    </message>
    <message>
        <source>message refused: incomplete</source>
        <comment>wifi_refused_incomplete</comment>
        <translation>zpráva odmítnuta: neúplná</translation>
    </message>
    <message>
        <source>message refused: nothing sent for %1 s</source>
        <comment>wifi_refused_stalled</comment>
        <translation>zpráva odmítnuta: %1 s nic neodesláno</translation>
    </message>
    <message>
        <source>message refused: larger than %1</source>
        <comment>wifi_refused_too_large</comment>
        <translation>zpráva odmítnuta: větší než %1</translation>
    </message>
    <message>
        <source>delete</source>
        <comment>a11y_delete</comment>
        <translation>smazat</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>a11y_hint</comment>
        <translation>tip</translation>
    </message>
    <message>
        <source>show in the map</source>
        <comment>a11y_map</comment>
        <translation>ukázat na mapě</translation>
    </message>
    <message>
        <source>photo</source>
        <comment>a11y_photo</comment>
        <translation>fotka</translation>
    </message>
    <message>
        <source>find the position again</source>
        <comment>a11y_refresh</comment>
        <translation>znovu najít polohu</translation>
    </message>
    <message>
        <source>rename</source>
        <comment>a11y_rename</comment>
        <translation>přejmenovat</translation>
    </message>
    <message>
        <source>share</source>
        <comment>a11y_share</comment>
        <translation>sdílet</translation>
    </message>
    <message>
        <source>speak</source>
        <comment>a11y_speak</comment>
        <translation>mluvit</translation>
    </message>
    <message>
        <source>store the position</source>
        <comment>a11y_store</comment>
        <translation>uložit polohu</translation>
    </message>
    <message>
        <source>feature tour</source>
        <comment>a11y_tour</comment>
        <translation>prohlídka funkcí</translation>
    </message>
    <message>
        <source>turn the caption</source>
        <comment>a11y_turn_caption</comment>
        <translation>otočit popisek</translation>
    </message>
    <message>
        <source>turn the picture</source>
        <comment>a11y_turn_picture</comment>
        <translation>otočit obrázek</translation>
    </message>
    <message>
        <source>contact card</source>
        <comment>a11y_vcard</comment>
        <translation>kontaktní karta</translation>
    </message>
    <message>
        <source>Replace the stored positions and settings by the backup FILE (.json).</source>
        <comment>cli_restore</comment>
        <translation>Nahradí uložené polohy a nastavení zálohou FILE (.json).</translation>
    </message>
    <message>
        <source>Pinvale is open; close it, then restore again</source>
        <comment>cli_restore_app_open</comment>
        <translation>Pinvale je otevřený; zavřete ho a obnovte znovu</translation>
    </message>
    <message>
        <source>%1 entries of the backup are damaged</source>
        <comment>cli_restore_damaged</comment>
        <translation>poškozené položky zálohy: %1</translation>
    </message>
    <message>
        <source>the current store could not be kept aside as %1</source>
        <comment>cli_restore_keep_failed</comment>
        <translation>současné úložiště se nepodařilo odložit jako %1</translation>
    </message>
    <message>
        <source>the previous store is kept as %1</source>
        <comment>cli_restore_kept</comment>
        <translation>předchozí úložiště zůstává jako %1</translation>
    </message>
    <message>
        <source>%1 is no backup; a restore takes a Pinvale backup (.json)</source>
        <comment>cli_restore_not_backup</comment>
        <translation>%1 není záloha; obnovení potřebuje zálohu Pinvale (.json)</translation>
    </message>
    <message>
        <source>nothing restored: %1</source>
        <comment>cli_restore_refused</comment>
        <translation>nic neobnoveno: %1</translation>
    </message>
    <message>
        <source>%1 positions and the settings restored from %2</source>
        <comment>cli_restored</comment>
        <translation>obnoveno z %2: polohy (%1) a nastavení</translation>
    </message>
    <message>
        <source>Saved — the file is at %1</source>
        <comment>export_file_at</comment>
        <translation>Uloženo — soubor je v %1</translation>
    </message>
    <message>
        <source>No mail program found — the file is at %1</source>
        <comment>export_no_mail</comment>
        <translation>Nebyl nalezen žádný poštovní program — soubor je v %1</translation>
    </message>
    <message>
        <source>No program opens this file — it is at %1</source>
        <comment>export_no_viewer</comment>
        <translation>Tento soubor neotevře žádný program — je v %1</translation>
    </message>
    <message>
        <source>%1 of them already stored (same place, time and name)</source>
        <comment>file_already_stored</comment>
        <translation>z toho už uloženo: %1 (stejné místo, čas a název)</translation>
    </message>
    <message>
        <source>no readable latitude and longitude in this record</source>
        <comment>file_csv_no_coordinates</comment>
        <translation>v tomto záznamu není čitelná zeměpisná šířka a délka</translation>
    </message>
    <message>
        <source>not a GeoJSON object</source>
        <comment>file_geojson_not</comment>
        <translation>není objekt GeoJSON</translation>
    </message>
    <message>
        <source>a line or area, not a point</source>
        <comment>file_not_a_point</comment>
        <translation>čára nebo plocha, ne bod</translation>
    </message>
    <message>
        <source>no position (GEO or a map link)</source>
        <comment>file_vcard_no_position</comment>
        <translation>žádná poloha (GEO ani odkaz na mapu)</translation>
    </message>
    <message>
        <source>No mail program found — the photo is at %1</source>
        <comment>share_photo_no_mail</comment>
        <translation>Nebyl nalezen žádný poštovní program — fotka je v %1</translation>
    </message>
    <message>
        <source>Handed to the mail program — also on the clipboard</source>
        <comment>share_text_done</comment>
        <translation>Předáno poštovnímu programu — také ve schránce</translation>
    </message>
    <message>
        <source>No mail program found — the text is on the clipboard</source>
        <comment>share_text_no_mail</comment>
        <translation>Nebyl nalezen žádný poštovní program — text je ve schránce</translation>
    </message>
    <message>
        <source>Listening… say a place</source>
        <comment>speech_listening</comment>
        <translation>Poslouchám… řekněte místo</translation>
    </message>
    <message>
        <source>Nothing recognised — press the microphone again</source>
        <comment>speech_not_recognised</comment>
        <translation>Nic nebylo rozpoznáno — stiskněte znovu mikrofon</translation>
    </message>
    <message>
        <source>Speech input did not start — please try again</source>
        <comment>speech_not_started</comment>
        <translation>Hlasový vstup se nespustil — zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>%1 positions from %2</source>
        <comment>wifi_received_from</comment>
        <translation>polohy od %2: %1</translation>
    </message>
    <message>
        <source>1 position from %1</source>
        <comment>wifi_received_one_from</comment>
        <translation>1 poloha od %1</translation>
    </message>
    <message>
        <source>message refused: not complete within %1 s</source>
        <comment>wifi_refused_slow</comment>
        <translation>zpráva odmítnuta: nedokončena do %1 s</translation>
    </message>
    <message>
        <source>sending failed: too many posts waiting</source>
        <comment>wifi_sending_queue_full</comment>
        <translation>odeslání selhalo: čeká příliš mnoho zásilek</translation>
    </message>
    <message>
        <source>Keeps the places you have been, with address, name and photo.</source>
        <comment>cli_about</comment>
        <translation>Uchovává místa, kde jste byli, s adresou, názvem a fotkou.</translation>
    </message>
    <message>
        <source>Write the stored positions to FILE.</source>
        <comment>cli_export</comment>
        <translation>Zapíše uložené polohy do FILE.</translation>
    </message>
    <message>
        <source>The format follows the file's extension: %1.</source>
        <comment>cli_formats</comment>
        <translation>Formát se řídí příponou souboru: %1.</translation>
    </message>
    <message>
        <source>Add the positions of FILE to the stored ones.</source>
        <comment>cli_import</comment>
        <translation>Přidá polohy ze FILE k uloženým.</translation>
    </message>
    <message>
        <source>A geo: link to show, by coordinates (geo:48.137,11.575;u=20) or by place name (geo:0,0?q=Marienplatz+München).</source>
        <comment>cli_link</comment>
        <translation>Odkaz geo: k zobrazení, podle souřadnic (geo:48.137,11.575;u=20) nebo podle názvu místa (geo:0,0?q=Marienplatz+München).</translation>
    </message>
    <message>
        <source>a geo: link and a file operation cannot be combined</source>
        <comment>cli_link_and_file</comment>
        <translation>odkaz geo: a operaci se souborem nelze kombinovat</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <comment>cli_needs_file</comment>
        <translation>--%1 potřebuje název souboru</translation>
    </message>
    <message>
        <source>%1 is neither an option nor a geo: link</source>
        <comment>cli_not_a_link</comment>
        <translation>%1 není volba ani odkaz geo:</translation>
    </message>
    <message>
        <source>one file operation at a time, please</source>
        <comment>cli_one_command</comment>
        <translation>prosím jen jednu operaci se souborem najednou</translation>
    </message>
    <message>
        <source>one geo: link at a time, please</source>
        <comment>cli_one_link</comment>
        <translation>prosím jen jeden odkaz geo: najednou</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more.</source>
        <comment>cli_try_help</comment>
        <translation>Více viz „%1 --help“.</translation>
    </message>
    <message>
        <source>The picture strip is full: at most %1 own pictures can be kept. Delete some to make room.</source>
        <comment>own_pictures_full</comment>
        <translation>Pás obrázků je plný: nejvýše %1 vlastních obrázků. Některé smažte.</translation>
    </message>
    <message>
        <source>Pinvale is open for this data folder but does not answer; nothing was changed.</source>
        <comment>cli_app_silent</comment>
        <translation>Pinvale je otevřený pro tuto složku dat, ale neodpovídá; nic se nezměnilo.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: its window was brought to the front.</source>
        <comment>handed_over</comment>
        <translation>Pinvale je už otevřený pro %1: jeho okno bylo přeneseno do popředí.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: the link went to its window (%2).</source>
        <comment>link_handed_over</comment>
        <translation>Pinvale je už otevřený pro %1: odkaz šel do jeho okna (%2).</translation>
    </message>
    <message>
        <source>geo link not used: %1</source>
        <comment>link_not_used</comment>
        <translation>odkaz geo nepoužit: %1</translation>
    </message>
    <message>
        <source>The app's socket belongs to another user: nothing was handed over.</source>
        <comment>link_untrusted</comment>
        <translation>Soket aplikace patří jinému uživateli: nic nebylo předáno.</translation>
    </message>
    <message>
        <source>Pinvale is already running for %1 but does not answer; no second window is opened, so that neither writes over the other's positions.</source>
        <comment>not_answering</comment>
        <translation>Pinvale už běží pro %1, ale neodpovídá; druhé okno se neotevře, aby žádné nepřepsalo polohy toho druhého.</translation>
    </message>
    <message>
        <source>This folder lists %1 names; only the first %2 are shown.</source>
        <comment>catalogue_folder_cut</comment>
        <translation>Tato složka obsahuje %1 názvů; zobrazí se jen prvních %2.</translation>
    </message>
    <message>
        <source>The app is in front</source>
        <comment>keep_awake_reason</comment>
        <translation>Aplikace je v popředí</translation>
    </message>
</context>
</TS>
