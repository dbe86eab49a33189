/*
 * Passes only critical and fatal Qt messages to the handler installed before, unless the
 * environment variable holds a nonzero number.
 */
#include "QtWarnings.h"

#include <QtGlobal>

namespace vez {

namespace {

QtMessageHandler qtHandler = nullptr;

void dropBelowCritical(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    qtHandler(type, context, text);
}

} // namespace

void keepQtWarningsForDevelopers() {
    if (qEnvironmentVariableIntValue(QtWarningsVariable) != 0)
        return;
    qtHandler = qInstallMessageHandler(dropBelowCritical);
}

} // namespace vez
