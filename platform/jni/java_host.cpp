/*
 * Calls static Java methods through JNI, converting arguments and answers on the way. callStatic
 * finds the thread's environment and opens a frame for local references, and invoke looks up the
 * method and calls it. Each step that may throw is followed by a check that clears the exception,
 * and a failure ends in an empty answer.
 */
#include "platform/jni/java_host.h"

#include <vector>

namespace jni {
namespace {

using engine::Host;

constexpr const char* kAnalytics = "com/tumblefern/game/Analytics";

/// Clears a pending exception, and says whether there was one.
bool failed(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so each step checks
    // before the next begins.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

Host::Answer invoke(JNIEnv* env, const Host::Method& method, std::span<const Host::Argument> arguments) {
    jclass owner = env->FindClass(method.className);
    if (failed(env)) return {};
    jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
    if (failed(env)) return {};

    std::vector<jvalue> values;
    for (const Host::Argument& argument : arguments) {
        const auto* text = std::get_if<std::string>(&argument);
        // An argument is either text, passed as a new Java string, or an int.
        values.push_back(text ? jvalue{.l = env->NewStringUTF(text->c_str())} : jvalue{.i = std::get<int>(argument)});
        if (failed(env)) return {};
    }

    const std::string_view signature = method.signature;
    // The end of the signature tells the return type: "(I)I" is called for an int, while "(I)V"
    // matches neither test and is called as void.
    if (signature.ends_with(")I")) {
        const int number = env->CallStaticIntMethodA(owner, id, values.data());
        return failed(env) ? Host::Answer{} : number;
    }
    if (signature.ends_with(")Ljava/lang/String;")) {
        auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, values.data()));
        return failed(env) ? Host::Answer{} : toText(env, text);
    }
    env->CallStaticVoidMethodA(owner, id, values.data());
    failed(env);
    return {};
}

}  // namespace

std::string toText(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (failed(env) || !characters) return {};
    // Copied first, since the characters are no longer valid once released.
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

Host::Answer JavaHost::callStatic(const Method& method, std::span<const Argument> arguments) {
    JNIEnv* env = nullptr;
    // Succeeds only on a thread that is attached to the VM; on another the answer is empty.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};

    // The frame takes with it every local reference of the call: the class, the arguments and the answer.
    env->PushLocalFrame(static_cast<jint>(arguments.size()) + 2);
    // Two arguments ask for room for four references. If that fails, no frame was pushed and none
    // may be popped.
    if (failed(env)) return {};
    Answer answer = invoke(env, method, arguments);
    env->PopLocalFrame(nullptr);
    return answer;
}

void JavaHost::startAnalytics() {
    callStatic({kAnalytics, "start", "()V"}, {});
}

void JavaHost::setCurrentScreen(const std::string& screenName, const std::string& className) {
    const Argument names[] = {screenName, className};
    callStatic({kAnalytics, "setCurrentScreen", "(Ljava/lang/String;Ljava/lang/String;)V"}, names);
}

}  // namespace jni
