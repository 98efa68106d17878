/*
 * Gathers the icon paths into one list, built anew on each call; a new constant must be added by
 * hand.
 */
#include "Items/Assets.h"

QStringList Assets::all()
{
    return {ButtonBg, MySplash,        Notipng,     Micropng,   Fotopng,  MyRefresh,  MySave,
            MySearch, MySettingsgreen, MyMaps,      MyShare,    MyDelete, MyEdit,     MyVcard,
            OK,       Photorotation,   Sunrotation, Multi,      MyFeat,   MyComputer, MySmartphone,
            MyWifi,   MyPfeil,         MySms,       MyWhatsapp, MyEifel,  MyCarpic};
}
