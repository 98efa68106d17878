#include "platform/Platform.h"

#include <QLoggingCategory>
#include <QNetworkInformation>
#include <QPointer>

Q_LOGGING_CATEGORY(lcNetwork, "pinvale.network")

namespace platform {
namespace {

/**
 * Reachability and medium from QNetworkInformation: NetworkManager where it
 * runs, else the glib backend, which knows reachability only. Online with an
 * unknown medium counts as Wi-Fi, since a desktop without NetworkManager is
 * almost always on a wired or wireless LAN rather than on mobile data.
 */
class QtNetwork final : public Network {
public:
    QtNetwork()
    {
        if (!QNetworkInformation::loadBackendByFeatures(
                QNetworkInformation::Feature::Reachability)) {
            qCDebug(lcNetwork) << "no network information backend: network type unknown";
            return;
        }
        m_info = QNetworkInformation::instance();
        if (!m_info) return;
        qCDebug(lcNetwork) << "network information from" << m_info->backendName();
        connect(m_info, &QNetworkInformation::reachabilityChanged, this,
                &Network::reachabilityChanged);
        connect(m_info, &QNetworkInformation::transportMediumChanged, this,
                &Network::reachabilityChanged);
    }

    /** A backend that cannot tell reachability counts as no answer at all. */
    bool available() const override
    {
        return m_info && m_info->reachability() != QNetworkInformation::Reachability::Unknown;
    }

    bool reachable() const override
    {
        return m_info && m_info->reachability() == QNetworkInformation::Reachability::Online;
    }

    Kind kind() const override
    {
        if (!reachable()) return Kind::None;
        switch (m_info->transportMedium()) {
        case QNetworkInformation::TransportMedium::Cellular:
            return Kind::Mobile;
        case QNetworkInformation::TransportMedium::Bluetooth:
            // A Bluetooth link is almost always tethering through a phone,
            // which pays for the data like mobile data.
            return Kind::Mobile;
        case QNetworkInformation::TransportMedium::Ethernet:
        case QNetworkInformation::TransportMedium::WiFi:
        case QNetworkInformation::TransportMedium::Unknown:
            return Kind::Wifi;
        }
        return Kind::Wifi;
    }

private:
    QPointer<QNetworkInformation> m_info;
};

} // namespace

std::unique_ptr<Network> createNetwork()
{
    return std::make_unique<QtNetwork>();
}

} // namespace platform
