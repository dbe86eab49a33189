/*
 * Blocks user input across the whole application for as long as a guard lives. The constructor
 * installs an application-wide event filter and pushes an override cursor, and the destructor
 * undoes both. The filter drops input events unless they go to the answering dialog, and drops
 * close requests for the guarded window, remembering them so the destructor can queue the close. A
 * static count lets other code ask whether any guard is alive; guards can nest, each pushing and
 * popping its own cursor.
 */
#include "TransactionGuard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace vez {

namespace {

// Only the listed types count as input; paint, resize, timer and all other events pass the filter,
// so the window keeps drawing.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    // Text can arrive without a key: dragged in from another program, or
    // committed by an input method.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

TransactionGuard::TransactionGuard(QWidget* window)
    : m_window(window) {
    ++s_active;
    qApp->installEventFilter(this);
    // Override cursors stack, so the destructor's restore pops only the cursor this guard pushed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TransactionGuard::TransactionGuard(QWidget* window, QWidget* answering)
    : m_window(window)
    , m_answering(answering) {
    ++s_active;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

TransactionGuard::~TransactionGuard() {
    --s_active;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    // The close is queued, so it runs from the event loop after the transaction's code has
    // returned; the QPointer is null if the window is already gone, and then nothing is queued.
    if (m_closeRequested && m_window)
        QMetaObject::invokeMethod(m_window, &QWidget::close, Qt::QueuedConnection);
}

bool TransactionGuard::answers(QObject* watched) const {
    // Without an answering dialog, every input event is dropped.
    if (!m_answering)
        return false;
    // Input reaches the dialog's window first, then the widget in it.
    if (auto* widget = qobject_cast<QWidget*>(watched))
        return widget->window() == m_answering;
    if (auto* window = qobject_cast<QWindow*>(watched))
        return window == m_answering->windowHandle();
    return false;
}

bool TransactionGuard::eventFilter(QObject* watched, QEvent* event) {
    // Returning true drops the event; input meant for the answering dialog returns false and is
    // delivered.
    if (isUserInput(event->type()))
        return !answers(watched);
    // Close events for any other window, the dialog included, pass through.
    if (event->type() == QEvent::Close && watched == m_window) {
        m_closeRequested = true;
        event->ignore();
        return true;
    }
    return false;
}

} // namespace vez
