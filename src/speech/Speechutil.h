#pragma once

#include "speech/SpeechModule.h"

/** Diagnostics of the speech extension; writes its help text to the debug trace when made. */
class Speechutil : public SpeechModule {
    Q_OBJECT
public:
    explicit Speechutil(QObject *parent = nullptr);

protected:
    void onStatus(const QString &, const QString &) override {}
    QString _Infotext() const override;
};
