/*
 * Names the resource paths of the built-in icons in one place, so that callers use a constant
 * instead of a typed path. The constants are inline, so every source file that includes the header
 * shares one object of each, and no separate definition is needed. The prefix `:/` sends Qt to the
 * resources compiled into the program, not to the disk. Each constant is named after its file, and
 * all() must be extended by hand when one is added.
 */
#pragma once

#include <QString>
#include <QStringList>

/**
 * The pictures built into the app, by name: each constant is the resource path
 * of one icon (an SVG compiled into the app). Show them with a Picture or one
 * of the picture controls.
 */
class Assets {
public:
    /* Resource paths are case-sensitive, so the spelling must match the resource entry exactly. */
    static inline const QString ButtonBg = QStringLiteral(":/assets/icons/ButtonBg.svg");
    static inline const QString MySplash = QStringLiteral(":/assets/icons/MySplash.svg");
    /* The name ends in png, but the file is an SVG, as with Micropng and Fotopng. */
    static inline const QString Notipng = QStringLiteral(":/assets/icons/Notipng.svg");
    static inline const QString Micropng = QStringLiteral(":/assets/icons/Micropng.svg");
    /* Fotopic shows this one when it has no photo to show, and as the fallback for a photo that
       cannot be decoded. */
    static inline const QString Fotopng = QStringLiteral(":/assets/icons/Fotopng.svg");
    static inline const QString MyRefresh = QStringLiteral(":/assets/icons/MyRefresh.svg");
    static inline const QString MySave = QStringLiteral(":/assets/icons/MySave.svg");
    static inline const QString MySearch = QStringLiteral(":/assets/icons/MySearch.svg");
    static inline const QString MySettingsgreen =
        QStringLiteral(":/assets/icons/MySettingsgreen.svg");
    static inline const QString MyMaps = QStringLiteral(":/assets/icons/MyMaps.svg");
    static inline const QString MyShare = QStringLiteral(":/assets/icons/MyShare.svg");
    static inline const QString MyDelete = QStringLiteral(":/assets/icons/MyDelete.svg");
    static inline const QString MyEdit = QStringLiteral(":/assets/icons/MyEdit.svg");
    static inline const QString MyVcard = QStringLiteral(":/assets/icons/MyVcard.svg");
    static inline const QString OK = QStringLiteral(":/assets/icons/OK.svg");
    static inline const QString Photorotation = QStringLiteral(":/assets/icons/Photorotation.svg");
    static inline const QString Sunrotation = QStringLiteral(":/assets/icons/Sunrotation.svg");
    static inline const QString Multi = QStringLiteral(":/assets/icons/Multi.svg");
    static inline const QString MyFeat = QStringLiteral(":/assets/icons/MyFeat.svg");
    static inline const QString MyComputer = QStringLiteral(":/assets/icons/MyComputer.svg");
    static inline const QString MySmartphone = QStringLiteral(":/assets/icons/MySmartphone.svg");
    static inline const QString MyWifi = QStringLiteral(":/assets/icons/MyWifi.svg");
    static inline const QString MyPfeil = QStringLiteral(":/assets/icons/MyPfeil.svg");
    static inline const QString MySms = QStringLiteral(":/assets/icons/MySms.svg");
    static inline const QString MyWhatsapp = QStringLiteral(":/assets/icons/MyWhatsapp.svg");
    static inline const QString MyEifel = QStringLiteral(":/assets/icons/MyEifel.svg");
    static inline const QString MyCarpic = QStringLiteral(":/assets/icons/MyCarpic.svg");

    /** Every constant above, in the order they are declared. */
    static QStringList all();
};
