// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <exception>
#include <optional>

namespace pttkeys::test {

namespace detail {
// Lets a plain test function wait for a coroutine while Qt events keep running. awaitTask starts a
// drive coroutine that awaits the task and stores its result or exception in awaitTask's locals,
// then processes events until done is set. The flag is set last on both paths, so a throwing task
// ends the loop too, and its exception is rethrown to the caller.
template <typename T>
QCoro::Task<void> drive(QCoro::Task<T>& task, std::optional<T>& result, std::exception_ptr& error,
                        bool& done) {
    try {
        result.emplace(co_await task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
}

inline QCoro::Task<void> drive(QCoro::Task<void>& task, std::exception_ptr& error, bool& done) {
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
}
} // namespace detail

// Runs the event loop until the task has finished and returns its result,
// rethrowing what it threw (QCoro::waitFor would wait forever instead).
template <typename T> T awaitTask(QCoro::Task<T>&& task) {
    std::exception_ptr error;
    bool done = false;
    std::optional<T> result;
    // The driver holds references to the locals above; they stay valid because this function
    // leaves the loop only once done is set. A task that finishes without suspending skips the
    // loop.
    QCoro::Task<void> driver = detail::drive(task, result, error, done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 20);
    if (error)
        std::rethrow_exception(error);
    // Without an error, emplace has run, so the optional holds a value.
    return std::move(*result);
}

inline void awaitTask(QCoro::Task<void>&& task) {
    std::exception_ptr error;
    bool done = false;
    QCoro::Task<void> driver = detail::drive(task, error, done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 20);
    if (error)
        std::rethrow_exception(error);
}

} // namespace pttkeys::test
