#pragma once

#include "core/gfunction/orderline.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <type_traits>

class CompanyFormat;

// A text that is not a date of the expected form.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A text field's value as a keystroke filter sees it: the text and the selection.
struct EditValue
{
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;

    static EditValue caretAt(const QString &text, int caret) { return {text, caret, caret}; }
    static EditValue caretAtEnd(const QString &text) { return caretAt(text, int(text.size())); }
    bool operator==(const EditValue &o) const = default;
};

// Whether the final discount comes off the lines before their taxes are worked out, or off the taxed sum.
enum class FinalDiscountMode { BeforeTax, AfterTax };

// The seven figures of one order; nothing is rounded.
struct OrderTotals
{
    double subTotal = 0;                  // the lines after their line discounts
    double totalTax = 0;
    double finalDiscountAmount = 0;
    double finalDiscountRate = 0;         // percent
    double serviceCharge = 0;
    double total = 0;                     // the amount to pay
    double totalWithoutFinalDiscount = 0; // taxes and service charge still as the final discount left them
};

// Money, format, code and order-total helpers shared by every screen, receipt and upload.
class GFunction
{
public:
    // The companies controller the helpers read (taken from the container, registered when missing).
    static CompanyFormat *cmpc();

    // --- number, currency and date formats ---
    static QString formatCurrency(double amount);
    static QString formatCurrencyWithoutSymbol(double amount);
    static QString formatCurrencyOnlyCurrency(double amount);
    // A null value formats as 0; locale "id" groups with "." and "en" (any other) with ",".
    static QString numberFormat(double value, const QString &symbol = QString(), int decimalDigits = 0,
                                const QString &locale = QStringLiteral("id"))
    {
        return numberFormat(std::optional<double>(value), symbol, decimalDigits, locale);
    }
    static QString numberFormat(std::optional<double> value, const QString &symbol = QString(), int decimalDigits = 0,
                                const QString &locale = QStringLiteral("id"));
    static QString numberFormat(const QVariant &value, const QString &symbol = QString(), int decimalDigits = 0,
                                const QString &locale = QStringLiteral("id"));
    static QString getCurrencySymbol();
    static int getRoundDigit();
    // The company's symbol, a blank and the amount with its round digits, grouped for the shown language.
    static QString moneyText(double amount);
    static QString formatDate(const QDateTime &date, const QString &pattern);
    static QString formatDate(const QDate &date, const QString &pattern);
    static QString formatDateDash(const QDate &date);
    static QDate parseDateDash(const QString &text);                         // throws FormatError
    static QString convertDate(const QString &isoText, const QString &pattern); // throws FormatError
    static QString increaseDay(const QString &isoText);                       // throws FormatError
    static QString incrementMonth(std::optional<int> months, const QDate &date);
    static QString getDateNow();
    static QString getTimeNow();
    static bool isDateNow(const QString &text);

    // --- codes, identifiers and text helpers ---
    static QString getOrderCode(const QString &outletCode);
    static QString generateCodeUUID();
    static QString generatePromoCode();
    static QString getRandomCode();
    static QString getNumberCode();
    static QString getRandomNumber();
    static bool isNullBlank(const QVariant &value);
    template<class T>
    static std::optional<T> getArrayByKey(const QList<T> &list, const QString &key)
    {
        for (const T &item : list) {
            if (item.key == key)
                return item;
        }
        return std::nullopt;
    }
    static QString getOnlyNumbers(const QString &text);
    static QString firstChar(const QString &text);
    static QString setCharName(const std::optional<QString> &name);
    static QString setCharColor(const QString &name);
    static QString formatCapUnderscore(const QString &text);
    static QString formatRoute(const QString &routeName);
    static QString getRealPathURL(const QString &requestPath);

    // --- amount input formatters ---
    // A typed or displayed amount as a plain decimal text ("Rp 1.250.000" -> "1250000").
    static QString commaToDot(const QString &text);
    static EditValue inputFormatterDiscount(const EditValue &oldValue, const EditValue &newValue);
    static EditValue inputFormatterCurrencyAndDecimal(const EditValue &oldValue, const EditValue &newValue);

    // --- order totals ---
    // Every figure of one order at once; the caller passes the mode, so no setting is read here.
    static OrderTotals orderTotals(const QList<OrderLine> &lines, double finalDiscount, bool isAmount,
                                   qint64 otherCost, double serviceRate, FinalDiscountMode mode);
    // The mode a company's final-discount setting names: "before_taxes" in any letter case, else after tax.
    static FinalDiscountMode finalDiscountMode(const QString &setting);
    // One figure of orderTotals in the company's current mode (its reload is started, not waited for).
    // key: "total", "subTotal", "totalAmountWithoutFD", "finalDiscountAmount", "finalRateDiscount",
    // "subTotalAfterTax", "getTotalTax", "getTotalDiscountItems", "serviceTax"; lines null: absent.
    static double finalCalculate(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                 const QString &key, bool isAmount, double serviceTax = 0);
    static double finalCalculate(double finalDiscount, const QList<OrderLine> &lines, qint64 otherCost,
                                 const QString &key, bool isAmount, double serviceTax = 0)
    {
        return finalCalculate(finalDiscount, &lines, otherCost, key, isAmount, serviceTax);
    }
    static double calculateBeforeTax(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                     double serviceTax, const QString &key, bool isAmount);
    static double calculateAfterTax(double finalDiscount, const QList<OrderLine> *lines, qint64 otherCost,
                                    double serviceTax, const QString &key, bool isAmount);
    static QList<double> getPureTotalEachItem(const QList<OrderLine> &lines);
    static double getTotalProduct(const QList<OrderLine> &lines);
    static double getTotalPerItems(const OrderLine &line);
    static double getPureTotal(const QList<OrderLine> &lines);

    // --- multiple prices and transaction fees ---
    static double setPriceMultiPrice(const QList<MultiPrice> &prices, double defaultPrice,
                                     const QString &customerGroupId, double quantity, const QString &outletId,
                                     const QString &unitId);
    static QString getTransactionFee(const TransactionFeeSource &invoice);

    // --- reachability, files and device ---
    // Probes the internet, stores the answer in "conection" and gives it.
    static QCoro::Task<bool> checkConnectivity();
    // Downloads url into a new "picture-<random>.png" in the temporary folder and gives the
    // file's path; throws HttpFailure when the download fails.
    static QCoro::Task<QString> urlToFile(QString url);
    // Removes a copy urlToFile made once its holder has a newer one; any other path (a file the
    // user picked, a link, a file elsewhere) is left alone.
    static void dropDownloadedCopy(const QString &path);
    // Re-encodes a picked picture at quality 50 on phones and tablets; gives the same path.
    // Throws std::runtime_error when the picture cannot be re-encoded (the file is then untouched).
    static QCoro::Task<QString> rotateAndCompressAndSaveImage(QString filePath);
    // The Android release number; "" on other systems.
    static QString getAndroidVersion();

    // --- reports ---
    // Sends the database-error report of a failed local write; never throws.
    static QCoro::Task<> sendErrorSQL(QString errorText);
};

// Removes, in place, every element whose identity was seen earlier; keeps the order.
namespace Unique {
template<class T, class Id>
QList<T> &unique(QList<T> &list, Id identity)
{
    QList<T> kept;
    kept.reserve(list.size());
    QList<std::decay_t<decltype(identity(list.front()))>> seen;
    for (const T &item : list) {
        const auto id = identity(item);
        if (seen.contains(id))
            continue;
        seen.append(id);
        kept.append(item);
    }
    list = std::move(kept);
    return list;
}
} // namespace Unique
