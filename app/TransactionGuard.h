#pragma once

// While a transaction with the display runs, the window keeps painting but
// takes no input: clicks, keys, wheel, touch and pen, dropped text, text from
// an input method and close requests are dropped (a close is carried out once
// the transaction has ended), and a busy cursor shows.

#include <QObject>
#include <QPointer>

class QWidget;

namespace vez {

class TransactionGuard final : public QObject {
    Q_OBJECT

public:
    explicit TransactionGuard(QWidget* window);
    ~TransactionGuard() override;

    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    bool m_closeRequested = false;
};

} // namespace vez
