#pragma once
// The one failure type of the data builder: a message that names the file,
// the source or the statement that failed.
#include <QString>
#include <stdexcept>

class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
