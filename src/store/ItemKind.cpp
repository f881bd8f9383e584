/*
 * Converts an item kind to its three texts and one of them back; only the caption goes through
 * translation, the word and the title being the same in every language.
 */
#include "store/ItemKind.h"

#include <QCoreApplication>

namespace fenmoor {

QString kindWord(ItemKind kind) {
    return kind == ItemKind::Income ? QStringLiteral("income") : QStringLiteral("expense");
}

// The match is exact and case-sensitive: "Income" gives null.
std::optional<ItemKind> kindFromWord(QStringView word) {
    if (word == u"income")
        return ItemKind::Income;
    if (word == u"expense")
        return ItemKind::Expense;
    return std::nullopt;
}

QString kindCaption(ItemKind kind) {
    return kind == ItemKind::Income ? QCoreApplication::translate("ItemKind", "Income")
                                    : QCoreApplication::translate("ItemKind", "Expense");
}

QString kindTitle(ItemKind kind) {
    return kind == ItemKind::Income ? QStringLiteral("Income") : QStringLiteral("Expense");
}

} // namespace fenmoor
