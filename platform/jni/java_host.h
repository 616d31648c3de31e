#pragma once

#include <jni.h>

#include "engine/platform.h"

namespace jni {

/// Calls static Java methods, looking each up anew. One that is missing or throws is passed over.
class JavaHost final : public engine::Host {
public:
    explicit JavaHost(JavaVM* vm) : vm_(vm) {}

    Answer callStatic(const Method& method, std::span<const Argument> arguments) override;
    void startAnalytics() override;
    void setCurrentScreen(const std::string& screenName, const std::string& className) override;

private:
    JavaVM* vm_;
};

/// Empty for null.
std::string toText(JNIEnv* env, jstring text);

}  // namespace jni
