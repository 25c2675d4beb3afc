/*
 * Turns a person model into the controller class that fits its record's type, and injects it. The
 * model is first brought to the salon's model class, then to the class its controller needs, and
 * its ownership passes into the controller. Where the model already has the right class the same
 * object is handed on, otherwise a new one is built.
 */
#include "salon/rules/people/VeskoPeopleControllerFactory.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PropPeopleController.h"
#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::rules {

namespace {

// A model of the module's own class becomes a salon model over the same id and record.
std::unique_ptr<VeskoPeopleModel> AsSalonModel(std::unique_ptr<modules::people::PeopleModel> model) {
    // The caller must rule out a null model, since the fallback reads through it. Ownership leaves
    // the old pointer only after the cast succeeds. A model of a derived class keeps its class
    // here, which the later casts to client and employee models rely on.
    if (auto* salon = dynamic_cast<VeskoPeopleModel*>(model.get())) {
        model.release();
        return std::unique_ptr<VeskoPeopleModel>(salon);
    }
    return std::make_unique<VeskoPeopleModel>(model->id, model->template_);
}

}  // namespace

std::shared_ptr<modules::people::PeopleController> VeskoPeopleControllerFactory::CreateController(
    std::unique_ptr<modules::people::PeopleModel> model) {
    // This also covers the null that the model factory returns for an unknown template id.
    if (!model) return nullptr;
    auto salonModel = AsSalonModel(std::move(model));
    std::shared_ptr<VeskoPeopleController> controller;
    switch (salonModel->peopleType()) {
        case eVeskoPeopleType::Client: {
            // A client model came from the model factory; any other is rebuilt over the same id and record.
            std::unique_ptr<ClientModel> clientModel(dynamic_cast<ClientModel*>(salonModel.get()));
            // Until the release both pointers own the same object, so nothing that can return or
            // throw may come between the cast and this step.
            if (clientModel)
                (void)salonModel.release();
            else
                clientModel = std::make_unique<ClientModel>(salonModel->id, salonModel->template_);
            controller = std::make_shared<ClientController>(std::move(clientModel), _services);
            break;
        }
        case eVeskoPeopleType::PropPeople:
            controller = std::make_shared<PropPeopleController>(std::move(salonModel), _services);
            break;
        case eVeskoPeopleType::MainCharacter:
        case eVeskoPeopleType::Employee:
            if (auto* employee = dynamic_cast<EmployeeModel*>(salonModel.get())) {
                salonModel.release();
                controller =
                    std::make_shared<EmployeeController>(std::unique_ptr<EmployeeModel>(employee), _services);
            } else {
                // salonModel still owns the old model while its id and record are read. Only those
                // two carry over; zone and work area start from their defaults.
                controller = std::make_shared<EmployeeController>(
                    std::make_unique<EmployeeModel>(salonModel->id, salonModel->template_), _services);
            }
            break;
        // Unknown ends here too, so a person whose record is no salon record still gets a plain
        // salon controller.
        default:
            controller = std::make_shared<VeskoPeopleController>(std::move(salonModel), _services);
            break;
    }
    // Injection needs the finished shared pointer, so it follows construction. When the container
    // is gone, the controller is returned without it.
    if (const auto container = _container.Get()) container->Inject(controller);
    return controller;
}

}  // namespace salon::rules
