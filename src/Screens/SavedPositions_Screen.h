#pragma once

#include "Screens/BaseScreen.h"
#include "platform/PeerGroup.h"

#include <QPointer>

class Alert_Name;
class Alert_Photo_Neu;
class Alert_Transfer;
class Alert_Yes;
class Exporter;
class Inlay_Positions_neu;
class MyList;
class MyMediumButton;
class NearRows;
class PeerConnection_neu;
struct SendPositionEvent;

/**
 * The stored positions, newest first, each as a position row with its
 * actions: map, share, vCard, rename, photo and delete; "exchange" sends the
 * whole list as CSV or trades it over Wi-Fi.
 */
class SavedPositions_Screen : public BaseScreen {
    Q_OBJECT
public:
    SavedPositions_Screen();
    ~SavedPositions_Screen() override;

    int index = 0;
    bool csv_export_clicked = false;
    bool wifi_export_clicked = false;
    bool wifi_import_clicked = false;
    bool medium_clicked = false;

    QPointer<Alert_Name> alert_Name;
    QPointer<Alert_Photo_Neu> alert_Photo_Neu;
    QPointer<Alert_Yes> alert_Vcard;
    QPointer<Alert_Yes> alert_Delete;
    QPointer<Alert_Transfer> alert_transfer;

    MyList *list = nullptr;
    MyMediumButton *backBtn = nullptr;
    MyMediumButton *transferBtn = nullptr;

    /** The list's back button: slide out, then back to the home screen. */
    void on_Back_Click();
    /** The hardware back key on this screen (dialogs first, then back). */
    void onBackKey() override;
    /** Rebuilds the rows from AppVars.positionarr and sets the count line. */
    void fillList();
    /** The rows currently built (only those near the visible window). */
    QList<Inlay_Positions_neu *> rows() const;
    /** The count line: "stored position - 3". */
    static QString countLine();

    /** The app's peer connection, taken when the screen is made. */
    QPointer<PeerConnection_neu> peer;
    /** "wifi export": this phone posts its whole list to every neighbour that joins. */
    void export_wifi();
    /** "wifi import": the first list a neighbour posts goes to the top of this phone's list. */
    void import_wifi();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void leave();
    void onMaps(int i);
    void onShare(int i);
    void onVCard(int i);
    void onName(int i);
    void onPhoto(int i);
    void onDelete(int i);
    void onTransfer();
    /** A new export that reports its failure in a message dialog and goes away when done. */
    static Exporter *startExporter();
    /** Row i of the list, ready to show. */
    Inlay_Positions_neu *makeRow(int i);
    void deletePhotoFile(const QString &path);
    int rowOf(int i) const;
    void onExportMessage(const QString &code, platform::PeerGroup::Status kind,
                         const platform::PeerGroup::Neighbour &who);
    void onExportGroupConnected();
    void onImportMessage(const QString &code);
    void onImportGroupConnected();
    void onSendPosition(const SendPositionEvent &event);
    /** "12 positions from NAME (ADDRESS)": what the import took and from which device. */
    static QString receivedLine(qsizetype count, const SendPositionEvent &event);
    /** Stops listening to the import's three events. */
    void stopImport();
    /** Ends every exchange of this visit: listeners go, the connection closes. */
    void endExchange();

    QPointer<NearRows> m_rows; // the rows near the list's window
    bool m_leaving = false;
};
