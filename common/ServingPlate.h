#pragma once
// What customers and the kitchen's pointer ask of a serving plate, without
// knowing the plate behind it.
class ServingPlate {
public:
    virtual ~ServingPlate() = default;
    // The plate is being carried to be served.
    virtual bool IsReadyToServe() const = 0;
    // The plate holds as many ingredients as a plate may.
    virtual bool IsDeliveryQueueFull() const = 0;
};
