#pragma once

#include <QString>

// The phone-number check of the contact and outlet forms.
class PhoneValidator
{
public:
    // True when the number, in international form with its country code, is a valid
    // fixed-line or mobile number of its country.
    static bool validate(const QString &phoneNumber);
};
