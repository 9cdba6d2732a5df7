#pragma once

#include "records/promo/productdiscount.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class ProductDiscountRepository;

// The promotion screens' shared state: the listed kind's promotions, the detail, and the guided
// tour's flags, step orders and finish countdown. One instance serves every promotion screen, the
// tour modals, home, the drawer and the order screens.
class PromoDataController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("taken from the container")
    // The list ("promo_discount_list").
    Q_PROPERTY(QVariantList promos READ promosVariant NOTIFY promoDiscountListChanged)
    Q_PROPERTY(int promoCount READ promoCount NOTIFY promoDiscountListChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY promoDiscountListChanged)
    Q_PROPERTY(bool isLoadMore READ isLoadMore NOTIFY promoDiscountListChanged)
    Q_PROPERTY(bool isSlidableOpen READ isSlidableOpen WRITE setIsSlidableOpen NOTIFY promoDiscountListChanged)
    // The detail ("promo_data_detail").
    Q_PROPERTY(QVariantMap productDiscount READ productDiscountVariant NOTIFY promoDataDetailChanged)
    Q_PROPERTY(bool hasProductDiscount READ hasProductDiscount NOTIFY promoDataDetailChanged)
    Q_PROPERTY(bool isLoadingDetail READ isLoadingDetail NOTIFY promoDataDetailChanged)
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY promoDataDetailChanged)
    Q_PROPERTY(QString detailType READ detailType NOTIFY promoDataDetailChanged)
    // The tour.
    Q_PROPERTY(bool isPromoDataListTourClosed READ isPromoDataListTourClosed WRITE setIsPromoDataListTourClosed NOTIFY updated)
    Q_PROPERTY(bool isPromoDataFormTourClosed READ isPromoDataFormTourClosed WRITE setIsPromoDataFormTourClosed NOTIFY updated)
    Q_PROPERTY(bool isPromoTermAndCondTourClosed READ isPromoTermAndCondTourClosed WRITE setIsPromoTermAndCondTourClosed NOTIFY updated)
    Q_PROPERTY(bool isPromoDiscountListTourClosed READ isPromoDiscountListTourClosed WRITE setIsPromoDiscountListTourClosed NOTIFY updated)
    Q_PROPERTY(bool isPanelPromoTourClosed READ isPanelPromoTourClosed WRITE setIsPanelPromoTourClosed NOTIFY updated)
    Q_PROPERTY(int promoTourOrder READ promoTourOrder NOTIFY promoDataListChanged)
    Q_PROPERTY(int promoDiscountTourOrder READ promoDiscountTourOrder NOTIFY promoDiscountListChanged)
    Q_PROPERTY(int promoFormTourOrder READ promoFormTourOrder NOTIFY updated)
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)

public:
    explicit PromoDataController(QObject *parent = nullptr);
    ~PromoDataController() override;

    // The registered instance, registered (for good) when none is.
    static PromoDataController *to();

    // Pages of the tour's modals and of the list's delete question.
    static const QString startTourPage;
    static const QString finishTourPage;
    static const QString deleteDialogPage;
    // The form that creates and edits a promotion.
    static const QString formRoute;

    // ---- list
    // Page 1 of ten promotions of the kind; replaces what is held. A failure clears the busy mark
    // and passes on, the held page kept.
    QCoro::Task<> getAPI(QString type);
    // The page after the held one, when fewer than the server's count are held and none is loading.
    QCoro::Task<> loadMore(QString type);
    // The more button of a row: one flag for the whole list says whether the last tap opened a pane;
    // gives whether the tapped row's pane is to open (true) or close (false).
    Q_INVOKABLE bool onActionMore();
    // For the screens: the same, not waited for (a failure is logged; the request layer shows it).
    Q_INVOKABLE void startGetAPI(const QString &type);
    Q_INVOKABLE void startLoadMore(const QString &type);
    Q_INVOKABLE bool canLoadMore() const;

    // Kinds screen: row 0 ("special") refreshes the list step's flag first; rows 2 and 3 ("Coming
    // Soon") do nothing. Gives whether a list was opened.
    Q_INVOKABLE bool onKindTapped(int row);
    // List: a row opens its detail; edit and create open the form and reload on its result.
    Q_INVOKABLE void openDetail(const QString &id, const QString &type, const QString &title);
    QCoro::Task<> editPromo(QString id, QString type, QString title);
    QCoro::Task<> createPromo(QString type, QString title);
    Q_INVOKABLE void startEdit(const QString &id, const QString &type, const QString &title);
    Q_INVOKABLE void startCreate(const QString &type, const QString &title);
    // The delete question of one row; a "deleted" answer reloads the kind's list.
    Q_INVOKABLE void handleDelete(const QVariantMap &promo, const QString &type);
    // The question's delete button: ignored while a deletion runs.
    QCoro::Task<> confirmDelete(QVariantMap promo, QString type);
    Q_INVOKABLE void startConfirmDelete(const QVariantMap &promo, const QString &type);

    // ---- detail
    // Takes the route's argument {"id", "type", "title"}; without one only clears the title.
    Q_INVOKABLE void initDetail(const QVariant &argument);
    QCoro::Task<> getDetail(QString id);
    // The weekdays of the shown promotion that are on, sunday first, as their keys.
    Q_INVOKABLE QStringList detailValidDays() const;
    // The detail's texts: the discount ("12 %" or money), the quota, the most rewards, and the
    // required-product chips of the kind.
    Q_INVOKABLE QString discountText() const;
    Q_INVOKABLE QString minimumAmountText() const;
    Q_INVOKABLE QString quotaText() const;
    Q_INVOKABLE int maxRewards() const;
    Q_INVOKABLE QStringList purchaseChips(const QString &type) const;
    Q_INVOKABLE QStringList rewardChips() const;
    // A list row's validity: "Berlaku dari ", a line break, "1 Mar - 15 Apr 2024".
    Q_INVOKABLE static QString validityText(const QString &start, const QString &end);

    // ---- tour
    // The start modal, over the home screen; its "Mulai Tour" opens the kinds screen.
    Q_INVOKABLE virtual void handleModalStartPromoTour();
    QCoro::Task<> showModalStartPromoTour();
    // The finish modal, after checkout's last promotion step.
    Q_INVOKABLE void handleModalFinishPromoTour();
    // The start modal's buttons ("Tutup" and "Mulai Tour" alike, before the sheet closes).
    Q_INVOKABLE void closeStartPromoTour();
    // The countdown of the finish modal: one tick a second; at 0 the next tick ends it
    // (countdownFinished) without resetting it.
    Q_INVOKABLE void startTimer();
    Q_INVOKABLE void cancelTimer();
    Q_INVOKABLE void updatePromoTourOrder(int order);
    Q_INVOKABLE void updatePromoDiscountTourOrder(int order);
    Q_INVOKABLE void updatePromoFormTourOrder();
    // The kinds step: "Tutup" stores its flag; "Buka Menu" (store true) or a tap on the marked row
    // (store false) leads to the "special" list and its step.
    Q_INVOKABLE void closeKindsTour();
    Q_INVOKABLE void leaveKindsTour(bool store);
    // The list step: "Tutup" stores its flag; "Buat Data Sekarang" opens the form.
    Q_INVOKABLE void closeListTour();
    QCoro::Task<> createFromListTour(QString type, QString title);
    Q_INVOKABLE void startCreateFromListTour(const QString &type, const QString &title);

    // ---- state
    const std::optional<ProductDiscounts> &productDiscounts() const { return m_productDiscounts; }
    const std::optional<ProductDiscount> &productDiscount() const { return m_productDiscount; }
    QVariantList promosVariant() const;
    int promoCount() const;
    QVariantMap productDiscountVariant() const;
    bool hasProductDiscount() const { return m_productDiscount.has_value(); }
    bool isLoading() const { return m_isLoading; }
    bool isLoadMore() const { return m_isLoadMore; }
    bool isLoadingDetail() const { return m_isLoadingDetail; }
    bool isSlidableOpen() const { return m_isSlidableOpen; }
    void setIsSlidableOpen(bool on);
    QString detailTitle() const { return m_detailTitle; }
    QString detailType() const { return m_detailType; }

    bool isPromoDataListTourClosed() const { return m_isPromoDataListTourClosed; }
    bool isPromoDataFormTourClosed() const { return m_isPromoDataFormTourClosed; }
    bool isPromoTermAndCondTourClosed() const { return m_isPromoTermAndCondTourClosed; }
    bool isPromoDiscountListTourClosed() const { return m_isPromoDiscountListTourClosed; }
    bool isPanelPromoTourClosed() const { return m_isPanelPromoTourClosed; }
    void setIsPromoDataListTourClosed(bool on);
    void setIsPromoDataFormTourClosed(bool on);
    void setIsPromoTermAndCondTourClosed(bool on);
    void setIsPromoDiscountListTourClosed(bool on);
    void setIsPanelPromoTourClosed(bool on);
    int promoTourOrder() const { return m_promoTourOrder; }
    int promoDiscountTourOrder() const { return m_promoDiscountTourOrder; }
    int promoFormTourOrder() const { return m_promoFormTourOrder; }
    int countdown() const { return m_countdown; }
    bool isTimerRunning() const { return m_timerRunning; }

signals:
    void promoDataListChanged();     // "promo_data_list"
    void promoDiscountListChanged(); // "promo_discount_list"
    void promoDataDetailChanged();   // "promo_data_detail"
    void updated();
    void countdownChanged();
    // The finish modal's countdown ran out: the modal closes.
    void countdownFinished();

private:
    // Copies a tour preference (false when absent) into its flag.
    void copyFlag(const QString &key);
    void setFlag(bool PromoDataController::*flag, bool on);
    void tick(quint64 generation);
    // The form's controller from the container (registered by the list).
    QCoro::Task<> openForm(QString type, QString title, QString reloadOn);
    void refreshFormFlags();

    // Shared with the reads in flight, which may resume after the controller is gone.
    std::shared_ptr<ProductDiscountRepository> m_repository;
    std::optional<ProductDiscounts> m_productDiscounts;
    std::optional<ProductDiscount> m_productDiscount;
    bool m_isLoading = false;
    bool m_isLoadingDetail = false;
    bool m_isLoadMore = false;
    bool m_isSlidableOpen = false;
    bool m_isPromoDataListTourClosed = false;
    bool m_isPromoDataFormTourClosed = false;
    bool m_isPromoTermAndCondTourClosed = false;
    bool m_isPromoDiscountListTourClosed = false;
    bool m_isPanelPromoTourClosed = false;
    QString m_detailTitle;
    QString m_detailType;
    int m_promoTourOrder = 0;
    int m_promoDiscountTourOrder = 0;
    int m_promoFormTourOrder = 0;
    int m_countdown = 5;
    bool m_timerRunning = false;
    quint64 m_timerGeneration = 0;
};
