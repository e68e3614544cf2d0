#pragma once
// Opening a reference window's store: a store whose file is missing has
// warned or made its offer already; one whose file is there but can't be
// read (damaged, or without its table) gets a message that names the file.
// Either way the window gets no store and closes.
#include "platform/database/DbError.h"

#include <QString>
#include <memory>

class DataFileProblem {
public:
    static void report(const QString& fileName, const QString& detail);

    // The store, or null when its file is missing or unreadable.
    template <typename Store>
    static std::unique_ptr<Store> open(const QString& fileName)
    {
        try {
            auto store = std::make_unique<Store>();
            if (store->OpenStatus) return store;
        } catch (const DbError& e) {
            report(fileName, e.message());
        }
        return nullptr;
    }
};
