#pragma once

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTemporaryDir>

// A fresh preferences file and container for each test, and a way to let the settings
// source finish its background reads.
struct HelperFixture
{
    QTemporaryDir dir;

    HelperFixture()
    {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        Container::instance().reset();
    }
    ~HelperFixture() { Container::instance().reset(); }

    static void settle() { QCoreApplication::processEvents(); }

    static void setFinalDiscountMode(const QString &mode)
    {
        Preferences::instance()->setString(QStringLiteral("finalDiscount"), mode);
        GFunction::cmpc()->getFinalDiscount();
        settle();
    }

    static void setCurrency(const QString &code, const QString &symbol)
    {
        Preferences::instance()->setString(QStringLiteral("currency"),
                                           QStringLiteral("{\"code\":\"%1\",\"symbol\":\"%2\"}").arg(code, symbol));
        GFunction::cmpc()->getCurrency();
        settle();
    }
};

// The exception a task ends with (none when it succeeds); waiting on a failing task directly
// would never return.
template<class T>
std::exception_ptr failureOf(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    QCoro::waitFor([&]() -> QCoro::Task<> {
        try {
            co_await task;
        } catch (...) {
            failure = std::current_exception();
        }
    }());
    return failure;
}

template<class E>
bool isFailure(const std::exception_ptr &failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const E &) {
        return true;
    } catch (...) {
    }
    return false;
}
