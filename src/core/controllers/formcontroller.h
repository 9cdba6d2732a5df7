#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class PanelGlobalController;

// The sliding panel of one form: the view animates it open when asked.
class SlidingPanelController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
public:
    using QObject::QObject;

    bool isOpen() const { return m_isOpen; }
    // Asks the view to animate the panel open (or closed).
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

signals:
    void openRequested();
    void closeRequested();
    void isOpenChanged();

private:
    void setOpen(bool open);
    bool m_isOpen = false;
};

// Base of the form controllers that open a sliding panel: the form data, the loading flag
// and the shared panel state.
class FormController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString formKey READ formKey CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariant formData READ formData NOTIFY formDataChanged)
    Q_PROPERTY(SlidingPanelController *panelController READ panelController CONSTANT)
public:
    explicit FormController(QObject *parent = nullptr);

    // The key of the form's state, used by the view to validate the form.
    QString formKey() const { return m_formKey; }
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool loading);
    QVariant formData() const { return m_formData; }
    SlidingPanelController *panelController() const { return m_panel; }
    // The registered panel state (registered again if its route has removed it meanwhile).
    PanelGlobalController *panelGlobalController();

    // Puts the value into the form data.
    Q_INVOKABLE void initialValue(const QVariant &value = QVariant());
    // Opens the sliding panel, then names it open and, when given, sets its height
    // (0, like no height, leaves the panel its default height).
    Q_INVOKABLE void openPanel(const QString &name, double maxHeight = 0);

signals:
    void isLoadingChanged();
    void formDataChanged();

private:
    QString m_formKey;
    bool m_isLoading = false;
    QVariant m_formData;
    SlidingPanelController *m_panel;
    QPointer<PanelGlobalController> m_panelGlobal;
};
