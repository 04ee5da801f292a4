#pragma once

#include "widgets/dialogform.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace TestEnv {

// A translator that shows every text of one context as "<text>", so a test sees which texts
// went through translation in that context, and when.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context)
        : markedContext(context)
    {
    }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (markedContext == context)
            return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray markedContext;
};

// The overlay, with a way to count who listens to its answers.
class CountingOverlay : public DialogForm
{
public:
    using DialogForm::DialogForm;
    int listeners(const char *signal) const { return receivers(signal); }
};

} // namespace TestEnv
