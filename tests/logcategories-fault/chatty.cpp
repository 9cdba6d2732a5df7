/*
 * Defines two logging categories; only the first sets a minimum level, so debug output starts
 * enabled in the second.
 */
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuiet, "pos.quiet", QtInfoMsg)
Q_LOGGING_CATEGORY(lcChatty, "pos.chatty")
