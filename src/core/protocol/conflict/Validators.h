#pragma once

#include "core/protocol/conflict/GlobalConflictState.h"

#include <memory>
#include <string>
#include <string_view>

// Checks of a conflict's description, made before it is started.
namespace GlobalConflict {

enum class MessageLevel { Error, Warning };

struct ValidatorMesage {
    MessageLevel Level = MessageLevel::Error;
    std::string Message;
};

class ValidatorMessageCollection : public std::vector<ValidatorMesage> {
public:
    void Add(MessageLevel level, std::string message) { push_back({level, std::move(message)}); }

    int32_t CountByLevel(MessageLevel level) const;
    int32_t Errors() const { return CountByLevel(MessageLevel::Error); }
    int32_t Warnings() const { return CountByLevel(MessageLevel::Warning); }
};

class IGlobalConflictValidator {
public:
    virtual ~IGlobalConflictValidator() = default;

    // Adds what is wrong to the messages. It is false if they then hold any error, an earlier one included.
    // A validator of one aspect throws when something it needs is missing altogether.
    virtual bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const = 0;
};

class ValidateBasics final : public IGlobalConflictValidator {
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateBaseNodeForTeam final : public IGlobalConflictValidator {
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateTeams final : public IGlobalConflictValidator {
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateDonationBonusLevels final : public IGlobalConflictValidator {
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateStages final : public IGlobalConflictValidator {
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidatePointOfInterest final : public IGlobalConflictValidator {
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateQuests final : public IGlobalConflictValidator {
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

// Runs all seven, whatever the earlier ones found or threw, so that one pass lists every problem.
class GlobalConflictValidatorDummy final : public IGlobalConflictValidator {
public:
    GlobalConflictValidatorDummy();

    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;

private:
    struct Link {
        std::string_view Name;
        std::unique_ptr<IGlobalConflictValidator> Validator;
    };

    std::vector<Link> _validator;
};

} // namespace GlobalConflict
