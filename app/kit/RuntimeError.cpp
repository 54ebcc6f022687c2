/*
 * Turns the exception being handled into a number and description, catching it by type.
 */
#include "RuntimeError.h"

#include "platform/ado/error.h"

#include <exception>

ErrorDescription currentError()
{
    try {
        // With no exception active, this rethrow calls std::terminate.
        throw;
    } catch (const RuntimeError& error) {
        return {error.number(), error.description()};
    } catch (const ado::AdoError& error) {
        return {error.number(), error.description()};
    } catch (const std::exception& error) {
        return {kInternalError, error.what()};
    } catch (...) {
        return {kInternalError, "Internal error"};
    }
}
