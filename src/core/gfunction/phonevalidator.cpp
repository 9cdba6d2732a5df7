#include "core/gfunction/phonevalidator.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

bool PhoneValidator::validate(const QString &phoneNumber)
{
    using i18n::phonenumbers::PhoneNumber;
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    QString text = phoneNumber.trimmed();
    if (text.isEmpty())
        return false;
    // The country code comes first; without a leading "+" the parser would need a region.
    if (!text.startsWith(u'+'))
        text.prepend(u'+');
    PhoneNumber number;
    if (util->Parse(text.toStdString(), "ZZ", &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return false;
    if (!util->IsValidNumber(number))
        return false;
    const auto type = util->GetNumberType(number);
    return type == PhoneNumberUtil::FIXED_LINE || type == PhoneNumberUtil::MOBILE
           || type == PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
}
