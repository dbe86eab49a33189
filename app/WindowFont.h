#pragma once

#include <QFont>
#include <QString>

namespace vez {

// Arial Narrow, bold, 7.5 pt: the face of every caption and list text. Where
// Arial Narrow is missing, the metric-compatible Liberation Sans Narrow
// stands in, so that captions keep their widths.
QFont captionFont();

// A line for the user when neither face is installed; empty otherwise.
QString missingCaptionFontWarning();

} // namespace vez
