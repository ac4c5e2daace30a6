/*
 * Composes the table's items and returns the message of the first refused one whose key matches
 * the row.
 */
#include "StoredRowCheck.h"

#include "ReplacementViewModel.h"

QString StoredRowCheck::refusal(const TableShape &table, const StoreRow &row)
{
    for (const ReplacementViewModel::Item &item : ReplacementViewModel::composeTable(table)) {
        if (item.refused && ReplacementViewModel::sameKey(table, item.row, row))
            return item.attention;
    }
    return {};
}
