#pragma once
#include <QString>
#include <stdexcept>

// The one error type of the database engine and the platform layer. Callers
// that ignore failures step by step catch this around the one step only.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
