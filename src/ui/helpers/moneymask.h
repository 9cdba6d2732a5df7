#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Keeps a money field's text masked: symbol in front, "." between thousands, fixed decimals.
class MoneyMaskedTextController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY textChanged)
    Q_PROPERTY(double numberValue READ numberValue NOTIFY textChanged)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator WRITE setDecimalSeparator NOTIFY configChanged)
    Q_PROPERTY(QString leftSymbol READ leftSymbol WRITE setLeftSymbol NOTIFY configChanged)
    Q_PROPERTY(QString rightSymbol READ rightSymbol CONSTANT)
    Q_PROPERTY(int precision READ precision WRITE setPrecision NOTIFY configChanged)
public:
    using ChangeCallback = std::function<void(const QString &masked, double number)>;

    explicit MoneyMaskedTextController(QObject *parent = nullptr);
    // Throws std::invalid_argument("rightSymbol must not have numbers.") for a right symbol with a digit.
    MoneyMaskedTextController(const QString &decimalSeparator, const QString &leftSymbol, int precision = 2,
                              const QString &rightSymbol = QString(), QObject *parent = nullptr);

    QString text() const { return m_text; }
    // A change from code (or from a field that reports whole texts): masked at once.
    void setText(const QString &text);
    // A change typed by the user. In a field without digits the typed digits are the lowest
    // decimals (5 -> 0,05), so that further digits shift in from the right consistently.
    Q_INVOKABLE void edit(const QString &text);
    int cursorPosition() const { return m_cursor; }
    // The selection moved: the listener runs as for any change of the controller.
    Q_INVOKABLE void setCursorPosition(int position);

    Q_INVOKABLE void updateValue(double value);
    double numberValue() const;
    double lastValue() const { return m_lastValue; }

    QString decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(const QString &s);
    QString leftSymbol() const { return m_leftSymbol; }
    void setLeftSymbol(const QString &s);
    QString rightSymbol() const { return m_rightSymbol; }
    int precision() const { return m_precision; }
    void setPrecision(int p);

    void setChangeCallback(ChangeCallback cb) { m_callback = std::move(cb); }

    // The mask alone: 4321.5 with precision 2 and "," gives "4.321,50".
    static QString mask(double value, int precision, const QString &decimalSeparator);
    // The number that a text stands for: its digits, the last `precision` of them decimals.
    static double numberOf(const QString &text, int precision);

signals:
    void textChanged();
    void configChanged();
    // The change callback: the masked text and its number after every change.
    void valueChanged(const QString &masked, double number);

private:
    void changed();
    void assign(const QString &text, int cursor);

    QString m_text;
    int m_cursor = 0;
    QString m_decimalSeparator = QStringLiteral(",");
    QString m_leftSymbol;
    QString m_rightSymbol;
    int m_precision = 2;
    double m_lastValue = 0;
    bool m_inListener = false;
    ChangeCallback m_callback;
};
