#pragma once

#include "core/json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <memory>
#include <optional>

// List and nesting helpers shared by the record classes.
namespace JsonList {

// Reads every element of an array with T::fromJson; a non-object element reads as T's defaults.
template<class T>
QList<T> read(const QJsonValue &v)
{
    QList<T> out;
    const QJsonArray arr = v.toArray();
    out.reserve(arr.size());
    for (const QJsonValue &e : arr)
        out.append(T::fromJson(e.toObject()));
    return out;
}

// Like read(), but a null element stays empty (attachment lists, printer categories).
template<class T>
QList<std::optional<T>> readNullable(const QJsonValue &v)
{
    QList<std::optional<T>> out;
    const QJsonArray arr = v.toArray();
    out.reserve(arr.size());
    for (const QJsonValue &e : arr) {
        if (e.isObject())
            out.append(T::fromJson(e.toObject()));
        else
            out.append(std::nullopt);
    }
    return out;
}

template<class T>
QJsonArray write(const QList<T> &list)
{
    QJsonArray arr;
    for (const T &e : list)
        arr.append(e.toJson());
    return arr;
}

template<class T>
QJsonArray writeNullable(const QList<std::optional<T>> &list)
{
    QJsonArray arr;
    for (const auto &e : list)
        arr.append(e ? QJsonValue(e->toJson()) : QJsonValue(QJsonValue::Null));
    return arr;
}

// A nested record read with T::fromJson, or nothing when the key holds no object.
template<class T>
std::optional<T> readOptional(const QJsonObject &o, QAnyStringView key)
{
    if (const auto v = Json::optObject(o, key))
        return T::fromJson(*v);
    return std::nullopt;
}

// A nested record's JSON, or null when it is unset.
template<class T>
QJsonValue writeOptional(const std::optional<T> &v)
{
    return v ? QJsonValue(v->toJson()) : QJsonValue(QJsonValue::Null);
}

} // namespace JsonList

// A value held through a pointer so that records may nest each other (an item inside its own price row).
template<class T>
class Boxed
{
public:
    Boxed() = default;
    Boxed(const T &v) : m_p(std::make_unique<T>(v)) {}
    Boxed(const Boxed &o) : m_p(o.m_p ? std::make_unique<T>(*o.m_p) : nullptr) {}
    Boxed(Boxed &&) noexcept = default;
    Boxed &operator=(const Boxed &o)
    {
        if (this != &o)
            m_p = o.m_p ? std::make_unique<T>(*o.m_p) : nullptr;
        return *this;
    }
    Boxed &operator=(Boxed &&) noexcept = default;
    ~Boxed() = default;

    T &get()
    {
        if (!m_p)
            m_p = std::make_unique<T>();
        return *m_p;
    }
    const T &get() const
    {
        static const T empty{};
        return m_p ? *m_p : empty;
    }
    T *operator->() { return &get(); }
    const T *operator->() const { return &get(); }

private:
    std::unique_ptr<T> m_p;
};
