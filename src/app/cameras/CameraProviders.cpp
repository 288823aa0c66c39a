/*
 * Each provider registers itself as an instance under its own concrete type when it is created, so
 * the world camera and the canvas camera are looked up separately.
 */
#include "app/cameras/CameraProviders.h"

#include "core/di/ContainerHolder.h"

void MainCameraProvider::OnCreate() {
    ContainerHolder::Container().RegisterInstance<MainCameraProvider>(this);
}

void UICameraProvider::OnCreate() {
    ContainerHolder::Container().RegisterInstance<UICameraProvider>(this);
}
