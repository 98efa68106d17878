#include "platform/Platform.h"

#include <QAccelerometer>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcAccel, "pinvale.platform.accelerometer")

namespace platform {
namespace {

/**
 * The accelerometer through QtSensors. Only a real backend counts: QtSensors
 * also ships a "dummy" backend that invents readings, and a desktop would
 * then turn the photo caption on its own.
 */
class QtAccelerometer final : public Accelerometer {
public:
    QtAccelerometer()
    {
        const auto ids = QSensor::sensorsForType(QAccelerometer::sensorType);
        for (const QByteArray &id : ids) {
            if (!id.startsWith("dummy.")) {
                m_id = id;
                break;
            }
        }
    }

    bool isSupported() const override { return !m_id.isEmpty(); }

    void start() override
    {
        if (m_id.isEmpty()) return;
        if (!m_sensor) {
            m_sensor = std::make_unique<QAccelerometer>();
            m_sensor->setIdentifier(m_id);
            connect(m_sensor.get(), &QSensor::readingChanged, this, [this] {
                if (const QAccelerometerReading *r = m_sensor->reading())
                    emit reading(r->x(), r->y(), r->z());
            });
        }
        if (!m_sensor->start()) {
            qCDebug(lcAccel) << "accelerometer" << m_id << "does not start; going without";
            m_id.clear();
            m_sensor.reset();
        }
    }

    void stop() override
    {
        if (m_sensor) m_sensor->stop();
    }

private:
    QByteArray m_id;
    std::unique_ptr<QAccelerometer> m_sensor;
};

} // namespace

std::unique_ptr<Accelerometer> createAccelerometer()
{
    return std::make_unique<QtAccelerometer>();
}

} // namespace platform
