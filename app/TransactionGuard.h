#pragma once

// While a transaction with the display runs, the window keeps painting but
// takes no input: clicks, keys, wheel, touch and pen, dropped text, text from
// an input method and close requests are dropped (a close is carried out once
// the transaction has ended), and a busy cursor shows. A dialog that works in
// the background (the search for the display) keeps the window closed the same
// way while it answers input itself.

#include <QObject>
#include <QPointer>

class QWidget;

namespace vez {

class TransactionGuard final : public QObject {
    Q_OBJECT

public:
    explicit TransactionGuard(QWidget* window);
    // The same while the window `answering` (a dialog that works in the
    // background meanwhile) stays open to input; the cursor shows that work
    // goes on and that this window still answers.
    TransactionGuard(QWidget* window, QWidget* answering);
    ~TransactionGuard() override;

    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // Whether a transaction runs now: what may not start meanwhile asks this.
    static bool isActive() { return s_active > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool answers(QObject* watched) const;

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_answering;
    bool m_closeRequested = false;
    static inline int s_active = 0;
};

} // namespace vez
