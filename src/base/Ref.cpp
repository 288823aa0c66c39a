/*
 * Throws the exception for dead references outside the header's templates.
 */
#include "base/Ref.h"

void ThrowDeadReference() {
    throw DeadReference();
}
