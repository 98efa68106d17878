<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Konum</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>doğruluk</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>metre</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>GPS bekleniyor</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>konum sorgulanıyor</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>konum bulundu</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adres bulunamadı.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Lütfen internet bağlantınızı kontrol edin</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>tavsiye et</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>dil</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>değerlendir</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>geri</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>diğer uygulamalar</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS desteği yok</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Konumum</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>kayıtlı konumlar</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>yerler</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>ara</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Bir ülke, şehir, sokak veya ilgi çekici bir yer bulun.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Beni değerlendirmek ister misiniz?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>daha sonra</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>asla</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Öğe silinsin mi?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>silinsin mi?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>görünüm</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>ad</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Hangi yer?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>aktarım</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Yoldayım</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Biraz gecikeceğim</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Yardıma ihtiyacım var</translation>
    </message>
</context>
<context>
    <name>Own</name>
    <message>
        <source>The file could not be written: %1</source>
        <comment>file_not_written</comment>
        <translation>Dosya yazılamadı: %1</translation>
    </message>
    <message>
        <source>the photo could not be encoded</source>
        <comment>photo_not_encoded</comment>
        <translation>fotoğraf kodlanamadı</translation>
    </message>
    <message>
        <source>too many photos in one second</source>
        <comment>too_many_photos</comment>
        <translation>bir saniyede çok fazla fotoğraf</translation>
    </message>
    <message>
        <source>the storage is full or takes no file this large</source>
        <comment>storage_full</comment>
        <translation>depolama alanı dolu ya da bu kadar büyük bir dosyayı almıyor</translation>
    </message>
    <message>
        <source>This position is no longer in the list.</source>
        <comment>position_gone</comment>
        <translation>Bu konum artık listede değil.</translation>
    </message>
    <message>
        <source>No camera found: choose a picture instead</source>
        <comment>no_camera</comment>
        <translation>Kamera bulunamadı: bunun yerine bir resim seçin</translation>
    </message>
    <message>
        <source>The list is full: at most %1 positions can be stored. Delete some to make room.</source>
        <comment>list_full</comment>
        <translation>Liste dolu: en fazla %1 konum kaydedilebilir. Yer açmak için bazılarını silin.</translation>
    </message>
    <message>
        <source>message refused: %1</source>
        <comment>message_refused</comment>
        <translation>mesaj reddedildi: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <comment>camera_window</comment>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Take picture</source>
        <comment>take_picture</comment>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>camera_cancel</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <comment>choose_picture</comment>
        <translation>Bir resim seçin</translation>
    </message>
    <message>
        <source>connection failed: no network %1</source>
        <comment>wifi_no_network</comment>
        <translation>bağlantı kurulamadı: %1 ağı yok</translation>
    </message>
    <message>
        <source>connection failed: no local network</source>
        <comment>wifi_no_local_network</comment>
        <translation>bağlantı kurulamadı: yerel ağ yok</translation>
    </message>
    <message>
        <source>connection failed: %1</source>
        <comment>wifi_connection_failed</comment>
        <translation>bağlantı kurulamadı: %1</translation>
    </message>
    <message>
        <source>connection ready</source>
        <comment>wifi_connection_ready</comment>
        <translation>bağlantı hazır</translation>
    </message>
    <message>
        <source>group failed: no connection</source>
        <comment>wifi_group_no_connection</comment>
        <translation>gruba katılınamadı: bağlantı yok</translation>
    </message>
    <message>
        <source>group failed: %1</source>
        <comment>wifi_group_failed</comment>
        <translation>gruba katılınamadı: %1</translation>
    </message>
    <message>
        <source>group joined</source>
        <comment>wifi_group_joined</comment>
        <translation>gruba katıldınız</translation>
    </message>
    <message>
        <source>neighbour left</source>
        <comment>wifi_neighbour_left</comment>
        <translation>bir komşu ayrıldı</translation>
    </message>
    <message>
        <source>message refused: the sender is not in the group</source>
        <comment>wifi_refused_stranger</comment>
        <translation>mesaj reddedildi: gönderen grupta değil</translation>
    </message>
    <message>
        <source>neighbour joined</source>
        <comment>wifi_neighbour_joined</comment>
        <translation>bir komşu katıldı</translation>
    </message>
    <message>
        <source>message received</source>
        <comment>wifi_message_received</comment>
        <translation>mesaj alındı</translation>
    </message>
    <message>
        <source>sending failed: the neighbour does not answer</source>
        <comment>wifi_neighbour_silent</comment>
        <translation>gönderilemedi: komşu yanıt vermiyor</translation>
    </message>
    <message>
        <source>sending failed: %1</source>
        <comment>wifi_sending_failed</comment>
        <translation>gönderilemedi: %1</translation>
    </message>
    <message>
        <source>message refused: incomplete</source>
        <comment>wifi_refused_incomplete</comment>
        <translation>mesaj reddedildi: eksik</translation>
    </message>
    <message>
        <source>message refused: nothing sent for %1 s</source>
        <comment>wifi_refused_stalled</comment>
        <translation>mesaj reddedildi: %1 sn boyunca hiçbir şey gönderilmedi</translation>
    </message>
    <message>
        <source>message refused: larger than %1</source>
        <comment>wifi_refused_too_large</comment>
        <translation>mesaj reddedildi: %1 boyutundan büyük</translation>
    </message>
    <message>
        <source>delete</source>
        <comment>a11y_delete</comment>
        <translation>sil</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>a11y_hint</comment>
        <translation>ipucu</translation>
    </message>
    <message>
        <source>show in the map</source>
        <comment>a11y_map</comment>
        <translation>haritada göster</translation>
    </message>
    <message>
        <source>photo</source>
        <comment>a11y_photo</comment>
        <translation>fotoğraf</translation>
    </message>
    <message>
        <source>find the position again</source>
        <comment>a11y_refresh</comment>
        <translation>konumu yeniden bul</translation>
    </message>
    <message>
        <source>rename</source>
        <comment>a11y_rename</comment>
        <translation>yeniden adlandır</translation>
    </message>
    <message>
        <source>share</source>
        <comment>a11y_share</comment>
        <translation>paylaş</translation>
    </message>
    <message>
        <source>speak</source>
        <comment>a11y_speak</comment>
        <translation>konuş</translation>
    </message>
    <message>
        <source>store the position</source>
        <comment>a11y_store</comment>
        <translation>konumu kaydet</translation>
    </message>
    <message>
        <source>feature tour</source>
        <comment>a11y_tour</comment>
        <translation>özellik turu</translation>
    </message>
    <message>
        <source>turn the caption</source>
        <comment>a11y_turn_caption</comment>
        <translation>altyazıyı döndür</translation>
    </message>
    <message>
        <source>turn the picture</source>
        <comment>a11y_turn_picture</comment>
        <translation>resmi döndür</translation>
    </message>
    <message>
        <source>contact card</source>
        <comment>a11y_vcard</comment>
        <translation>kartvizit</translation>
    </message>
    <message>
        <source>Replace the stored positions and settings by the backup FILE (.json).</source>
        <comment>cli_restore</comment>
        <translation>Kayıtlı konumları ve ayarları FILE yedeğiyle değiştirir (.json).</translation>
    </message>
    <message>
        <source>Pinvale is open; close it, then restore again</source>
        <comment>cli_restore_app_open</comment>
        <translation>Pinvale açık; kapatın ve geri yüklemeyi yeniden deneyin</translation>
    </message>
    <message>
        <source>%1 entries of the backup are damaged</source>
        <comment>cli_restore_damaged</comment>
        <translation>yedeğin %1 kaydı bozuk</translation>
    </message>
    <message>
        <source>the current store could not be kept aside as %1</source>
        <comment>cli_restore_keep_failed</comment>
        <translation>mevcut kayıt %1 olarak kenara alınamadı</translation>
    </message>
    <message>
        <source>the previous store is kept as %1</source>
        <comment>cli_restore_kept</comment>
        <translation>önceki kayıt %1 olarak saklanıyor</translation>
    </message>
    <message>
        <source>%1 is no backup; a restore takes a Pinvale backup (.json)</source>
        <comment>cli_restore_not_backup</comment>
        <translation>%1 bir yedek değil; geri yükleme bir Pinvale yedeği (.json) ister</translation>
    </message>
    <message>
        <source>nothing restored: %1</source>
        <comment>cli_restore_refused</comment>
        <translation>hiçbir şey geri yüklenmedi: %1</translation>
    </message>
    <message>
        <source>%1 positions and the settings restored from %2</source>
        <comment>cli_restored</comment>
        <translation>%1 konum ve ayarlar %2 dosyasından geri yüklendi</translation>
    </message>
    <message>
        <source>Saved — the file is at %1</source>
        <comment>export_file_at</comment>
        <translation>Kaydedildi — dosya şurada: %1</translation>
    </message>
    <message>
        <source>No mail program found — the file is at %1</source>
        <comment>export_no_mail</comment>
        <translation>E-posta programı bulunamadı — dosya şurada: %1</translation>
    </message>
    <message>
        <source>No program opens this file — it is at %1</source>
        <comment>export_no_viewer</comment>
        <translation>Bu dosyayı açan bir program yok — dosya şurada: %1</translation>
    </message>
    <message>
        <source>%1 of them already stored (same place, time and name)</source>
        <comment>file_already_stored</comment>
        <translation>bunların %1 tanesi zaten kayıtlı (aynı yer, saat ve ad)</translation>
    </message>
    <message>
        <source>no readable latitude and longitude in this record</source>
        <comment>file_csv_no_coordinates</comment>
        <translation>bu kayıtta okunabilir enlem ve boylam yok</translation>
    </message>
    <message>
        <source>not a GeoJSON object</source>
        <comment>file_geojson_not</comment>
        <translation>GeoJSON nesnesi değil</translation>
    </message>
    <message>
        <source>a line or area, not a point</source>
        <comment>file_not_a_point</comment>
        <translation>bir çizgi ya da alan, nokta değil</translation>
    </message>
    <message>
        <source>no position (GEO or a map link)</source>
        <comment>file_vcard_no_position</comment>
        <translation>konum yok (GEO ya da harita bağlantısı)</translation>
    </message>
    <message>
        <source>No mail program found — the photo is at %1</source>
        <comment>share_photo_no_mail</comment>
        <translation>E-posta programı bulunamadı — fotoğraf şurada: %1</translation>
    </message>
    <message>
        <source>Handed to the mail program — also on the clipboard</source>
        <comment>share_text_done</comment>
        <translation>E-posta programına verildi — panoda da var</translation>
    </message>
    <message>
        <source>No mail program found — the text is on the clipboard</source>
        <comment>share_text_no_mail</comment>
        <translation>E-posta programı bulunamadı — metin panoda</translation>
    </message>
    <message>
        <source>Listening… say a place</source>
        <comment>speech_listening</comment>
        <translation>Dinliyorum… bir yer söyleyin</translation>
    </message>
    <message>
        <source>Nothing recognised — press the microphone again</source>
        <comment>speech_not_recognised</comment>
        <translation>Hiçbir şey tanınmadı — mikrofona yeniden basın</translation>
    </message>
    <message>
        <source>Speech input did not start — please try again</source>
        <comment>speech_not_started</comment>
        <translation>Sesli giriş başlamadı — lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>%1 positions from %2</source>
        <comment>wifi_received_from</comment>
        <translation>%2 cihazından %1 konum</translation>
    </message>
    <message>
        <source>1 position from %1</source>
        <comment>wifi_received_one_from</comment>
        <translation>%1 cihazından 1 konum</translation>
    </message>
    <message>
        <source>message refused: not complete within %1 s</source>
        <comment>wifi_refused_slow</comment>
        <translation>mesaj reddedildi: %1 sn içinde tamamlanmadı</translation>
    </message>
    <message>
        <source>sending failed: too many posts waiting</source>
        <comment>wifi_sending_queue_full</comment>
        <translation>gönderilemedi: bekleyen çok fazla gönderi var</translation>
    </message>
    <message>
        <source>Keeps the places you have been, with address, name and photo.</source>
        <comment>cli_about</comment>
        <translation>Bulunduğunuz yerleri adres, ad ve fotoğrafla saklar.</translation>
    </message>
    <message>
        <source>Write the stored positions to FILE.</source>
        <comment>cli_export</comment>
        <translation>Kayıtlı konumları FILE dosyasına yazar.</translation>
    </message>
    <message>
        <source>The format follows the file's extension: %1.</source>
        <comment>cli_formats</comment>
        <translation>Biçim dosya uzantısına göre belirlenir: %1.</translation>
    </message>
    <message>
        <source>Add the positions of FILE to the stored ones.</source>
        <comment>cli_import</comment>
        <translation>FILE içindeki konumları kayıtlı olanlara ekler.</translation>
    </message>
    <message>
        <source>A geo: link to show, by coordinates (geo:48.137,11.575;u=20) or by place name (geo:0,0?q=Marienplatz+München).</source>
        <comment>cli_link</comment>
        <translation>Gösterilecek bir geo: bağlantısı, koordinatlarla (geo:48.137,11.575;u=20) ya da yer adıyla (geo:0,0?q=Marienplatz+München).</translation>
    </message>
    <message>
        <source>a geo: link and a file operation cannot be combined</source>
        <comment>cli_link_and_file</comment>
        <translation>geo: bağlantısı ile dosya işlemi birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <comment>cli_needs_file</comment>
        <translation>--%1 bir dosya adı gerektirir</translation>
    </message>
    <message>
        <source>%1 is neither an option nor a geo: link</source>
        <comment>cli_not_a_link</comment>
        <translation>%1 ne bir seçenek ne de bir geo: bağlantısı</translation>
    </message>
    <message>
        <source>one file operation at a time, please</source>
        <comment>cli_one_command</comment>
        <translation>lütfen bir seferde tek dosya işlemi</translation>
    </message>
    <message>
        <source>one geo: link at a time, please</source>
        <comment>cli_one_link</comment>
        <translation>lütfen bir seferde tek geo: bağlantısı</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more.</source>
        <comment>cli_try_help</comment>
        <translation>Daha fazlası için '%1 --help' deneyin.</translation>
    </message>
    <message>
        <source>The picture strip is full: at most %1 own pictures can be kept. Delete some to make room.</source>
        <comment>own_pictures_full</comment>
        <translation>Resim şeridi dolu: en fazla %1 kendi resminiz saklanabilir. Yer açmak için bazılarını silin.</translation>
    </message>
    <message>
        <source>Pinvale is open for this data folder but does not answer; nothing was changed.</source>
        <comment>cli_app_silent</comment>
        <translation>Pinvale bu veri klasörü için açık ama yanıt vermiyor; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: its window was brought to the front.</source>
        <comment>handed_over</comment>
        <translation>Pinvale %1 için zaten açık: penceresi öne getirildi.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: the link went to its window (%2).</source>
        <comment>link_handed_over</comment>
        <translation>Pinvale %1 için zaten açık: bağlantı onun penceresine gitti (%2).</translation>
    </message>
    <message>
        <source>geo link not used: %1</source>
        <comment>link_not_used</comment>
        <translation>geo bağlantısı kullanılmadı: %1</translation>
    </message>
    <message>
        <source>The app's socket belongs to another user: nothing was handed over.</source>
        <comment>link_untrusted</comment>
        <translation>Uygulamanın soketi başka bir kullanıcıya ait: hiçbir şey aktarılmadı.</translation>
    </message>
    <message>
        <source>Pinvale is already running for %1 but does not answer; no second window is opened, so that neither writes over the other's positions.</source>
        <comment>not_answering</comment>
        <translation>Pinvale %1 için zaten çalışıyor ama yanıt vermiyor; ikinci bir pencere açılmaz, böylece hiçbiri diğerinin konumlarının üzerine yazmaz.</translation>
    </message>
    <message>
        <source>This folder lists %1 names; only the first %2 are shown.</source>
        <comment>catalogue_folder_cut</comment>
        <translation>Bu klasörde %1 ad var; yalnızca ilk %2 tanesi gösteriliyor.</translation>
    </message>
    <message>
        <source>The app is in front</source>
        <comment>keep_awake_reason</comment>
        <translation>Uygulama ön planda</translation>
    </message>
</context>
</TS>
