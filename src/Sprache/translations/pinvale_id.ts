<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Posisi</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>akurasi</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>meter</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>menunggu GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>meminta posisi</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>posisi ditemukan</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>alamat tidak ditemukan.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Periksa koneksi internet Anda</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>rekomendasikan</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>bahasa</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>beri nilai</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>kembali</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>aplikasi lainnya</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Dukungan GPS tidak tersedia</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Posisi saya</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>posisi tersimpan</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>tempat</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>cari</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Cari negara, kota, jalan, atau tempat menarik.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Maukah Anda memberi saya nilai?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>nanti</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>tidak pernah</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Hapus item?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>hapus?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>tampilan</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nama</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Tempat mana?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>transfer</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Saya sedang dalam perjalanan</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Saya akan sedikit terlambat</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Saya butuh bantuan</translation>
    </message>
</context>
</TS>
